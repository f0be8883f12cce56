// A linked GLSL program with its uniforms looked up by name once.
#pragma once

#include <string>
#include <unordered_map>

#include "app/desktop/Gl.h"
#include "engine/core/Math.h"

namespace strikeline::desktop {

class GlProgram {
 public:
  // Compiles and links the two shader bodies (no #version line: Gl.h gives this GL's header);
  // a failure throws std::runtime_error with the driver's log.
  GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Location(const char* uniform);

  void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
  void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
  void Set(const char* uniform, Vector2 v) { glUniform2f(Location(uniform), v.x, v.y); }
  void Set(const char* uniform, Vector3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
  void Set(const char* uniform, Vector4 v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
  void Set(const char* uniform, const glm::mat3& m);
  void Set(const char* uniform, const glm::mat4& m);

 private:
  std::string name_;
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace strikeline::desktop
