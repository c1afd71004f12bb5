// Replaced by the calculator sources.
