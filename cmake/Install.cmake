# The installed program finds its assets at ../share/zeko2/res, wherever the whole is put.
install(TARGETS zeko2 DESTINATION bin)
install(DIRECTORY "${ZEKO_RES_DIR}/" DESTINATION share/zeko2/res PATTERN ".*" EXCLUDE)
install(FILES "${ZEKO_RES_DIR}/icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME zeko2.png)
install(FILES src/host/desktop/zeko2.desktop DESTINATION share/applications)
