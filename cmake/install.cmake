# The folders are fixed, because the installed game finds its assets by ../share/wrigglet.
install(TARGETS wrigglet DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/wrigglet PATTERN README.md EXCLUDE)
install(FILES packaging/wrigglet.desktop DESTINATION share/applications)
install(FILES assets/icons/wrigglet.svg DESTINATION share/icons/hicolor/scalable/apps)
