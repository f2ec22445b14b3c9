"""Generator of the villager and pet pictures and animation data."""
