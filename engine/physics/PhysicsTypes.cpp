namespace strikeline {
// The physics components register here.
void RegisterPhysicsTypes() {}
}  // namespace strikeline
