# The installed game finds its files in ../share/gleanwick-goods beside its binary, wherever that is.
set(home share/gleanwick-goods)
set(app_id games.gleanwick.GleanwickGoods)

install(TARGETS gleanwick-goods RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION ${home} PATTERN art EXCLUDE PATTERN *.abc EXCLUDE)
install(DIRECTORY "${GLEANWICK_BAKED_DIR}/" DESTINATION ${home}/baked)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES assets/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${app_id}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gleanwick-goods)
set(CPACK_PACKAGE_CONTACT "The Gleanwick Goods developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cosy game about running a second-hand shop")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is found at run time, and so is invisible to dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji, fonts-noto-ui-core, fonts-open-sans, fonts-quicksand, fonts-wqy-microhei, libegl1, libgl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
# The version is read when the package is made, from the version.json that the game itself reads, so that the two
# always agree and apt sees a newer package after every commit.
set(GLEANWICK_VERSION_FILE "${GLEANWICK_BAKED_DIR}/version.json")
configure_file(cmake/package_version.cmake.in "${CMAKE_BINARY_DIR}/package_version.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/package_version.cmake")
include(CPack)
