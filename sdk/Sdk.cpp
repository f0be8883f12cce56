// The stand-ins for outside services register here as they are added.
namespace strikeline::sdk {
const char* Name() { return "strikeline-sdk"; }
}  // namespace strikeline::sdk
