// Replaced by the project data sources.
