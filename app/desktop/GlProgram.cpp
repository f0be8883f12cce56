/*
 * Builds a GLSL program from two shader bodies and sets its uniforms by name. The constructor
 * compiles each stage, links them and throws with the driver's log on failure, so a constructed
 * object holds a linked program. Setters go through Location, which asks the driver once per name;
 * they write to the program in use, so Use comes first.
 */
#include "app/desktop/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace strikeline::desktop {
namespace {

// `body` is the shader without its version line: this GL's header goes first.
GLuint Compile(const std::string& name, GLenum kind, const char* body) {
  const GLuint shader = glCreateShader(kind);
  // GL joins the strings in order, which keeps the version line first; the null lengths mean both
  // end in a zero byte.
  const char* parts[] = {gl::ShaderHeader(), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) : name_(name) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion and goes away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    throw std::runtime_error("shader " + name + " does not link: " + log);
  }
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GLint GlProgram::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  // An unknown or optimised-out name gives -1, which is cached too; GL silently ignores a set at
  // -1.
  const GLint loc = glGetUniformLocation(id_, uniform);
  locations_.emplace(uniform, loc);
  return loc;
}

void GlProgram::Set(const char* uniform, const glm::mat3& m) {
  // No transpose: glm stores matrices column by column, as GL expects.
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* uniform, const glm::mat4& m) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace strikeline::desktop
