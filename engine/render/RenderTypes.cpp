namespace strikeline {
// The render-side components register here.
void RegisterRenderTypes() {}
}  // namespace strikeline
