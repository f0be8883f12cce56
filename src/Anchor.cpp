namespace strikeline { void GameLibraryAnchor() {} }
