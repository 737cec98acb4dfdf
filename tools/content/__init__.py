"""The content builder: turns the sources in content/ into the files the game loads (docs/content/builder.md)."""
