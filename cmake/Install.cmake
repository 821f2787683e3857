# The programs find their content at ../share/velorun, so the prefix may be anywhere, and may be moved.
install(TARGETS velorun velorun-server RUNTIME DESTINATION bin)
install(DIRECTORY content/ DESTINATION share/velorun PATTERN README.md EXCLUDE)
install(FILES cmake/velorun.desktop DESTINATION share/applications)
install(FILES content/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velorun.svg)
