# ==== Install and package ================================================================
# The install follows the FHS through GNUInstallDirs:
#   bin/ravelnook                          the game
#   share/ravelnook/                       packs, sound bank, music, ui/ (found from bin/ at run time)
#   share/ravelnook/translations/          the game's catalogues, ravelnook_<lang>.qm
#   share/applications/ID.desktop, share/metainfo/ID.metainfo.xml, share/icons/hicolor/*/apps/ID.png
#   share/man/man6/ravelnook.6, share/man/<lang>/man6/ravelnook.6,
#   share/doc/ravelnook/{readme.txt,readme.<lang>.txt,LICENSE}
# Only files the build made are installed, never what a game run left in build/data/
# (player.dat, curpl.dat, help.dat).
# `cpack -G DEB` makes the Debian package from the same rules.

include(GNUInstallDirs)

# One application id for the desktop file, the metainfo, the icon and the window's class.
set(RAVEL_APP_ID org.example.ravelnook.Ravelnook)
set(RAVEL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/ravelnook)

if(TARGET ravelnook)
  # The program finds its data relative to its own folder, so DESTDIR and moved prefixes work.
  file(RELATIVE_PATH RAVEL_RELATIVE_DATADIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${RAVEL_INSTALL_DATADIR})
  file(RELATIVE_PATH RAVEL_RELATIVE_DOCDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DOCDIR})
  if(IS_ABSOLUTE ${CMAKE_INSTALL_DATADIR} OR IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR})
    message(STATUS "Ravelnook: absolute install folders; the installed game cannot be moved")
  endif()
  target_compile_definitions(ravelnook PRIVATE
    RAVEL_APP_ID="${RAVEL_APP_ID}"
    RAVEL_RELATIVE_DATADIR="${RAVEL_RELATIVE_DATADIR}"
    RAVEL_RELATIVE_DOCDIR="${RAVEL_RELATIVE_DOCDIR}")
  if(TARGET ravel_install_driver)
    target_compile_definitions(ravel_install_driver PRIVATE
      RAVEL_RELATIVE_DATADIR="${RAVEL_RELATIVE_DATADIR}"
      RAVEL_RELATIVE_DOCDIR="${RAVEL_RELATIVE_DOCDIR}")
  endif()

  install(TARGETS ravelnook RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  get_property(shipped_data GLOBAL PROPERTY RAVEL_SHIPPED_DATA)
  get_property(shipped_ui GLOBAL PROPERTY RAVEL_SHIPPED_UI)
  get_property(shipped_readme GLOBAL PROPERTY RAVEL_SHIPPED_README)
  get_property(icon_sizes GLOBAL PROPERTY RAVEL_ICON_SIZES)
  get_property(shipped_translations GLOBAL PROPERTY RAVEL_SHIPPED_TRANSLATIONS)
  if(shipped_translations)
    install(FILES ${shipped_translations} DESTINATION ${RAVEL_INSTALL_DATADIR}/translations)
  endif()
  get_property(icon_dir GLOBAL PROPERTY RAVEL_ICON_DIR)
  if(shipped_data)
    install(FILES ${shipped_data} DESTINATION ${RAVEL_INSTALL_DATADIR})
    install(FILES ${shipped_ui} DESTINATION ${RAVEL_INSTALL_DATADIR}/ui)
    install(FILES ${shipped_readme} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    foreach(size ${icon_sizes})
      install(FILES ${icon_dir}/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${RAVEL_APP_ID}.png)
    endforeach()
  endif()

  set(desktop_dir ${CMAKE_SOURCE_DIR}/content/desktop)
  install(FILES ${desktop_dir}/${RAVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${desktop_dir}/${RAVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/content/ravelnook.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  # The manual page in each language: content/man/ravelnook.<lang>.6 to man/<lang>/man6/ravelnook.6.
  get_property(man_languages GLOBAL PROPERTY RAVEL_MAN_LANGUAGES)
  foreach(lang ${man_languages})
    install(FILES ${CMAKE_SOURCE_DIR}/content/man/ravelnook.${lang}.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man6
      RENAME ravelnook.6)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # The metainfo names the release; a version bump must add one.
  file(READ ${desktop_dir}/${RAVEL_APP_ID}.metainfo.xml metainfo)
  if(NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
    message(WARNING "Ravelnook: the metainfo has no <release> for version ${PROJECT_VERSION}")
  endif()
endif()

# ---- Debian package (cpack -G DEB) ------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ravelnook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ravelnook developers")
set(CPACK_PACKAGE_CONTACT "The Ravelnook developers <developers@ravelnook.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-block puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Ravelnook is a sliding-block puzzle game for one player. Each puzzle is a board
of six by six cells filled with blocks that slide only along their length;
clear a way for the Explorer's block and bring it to the edge of the board.
Puzzles lie as steps on the maps of themed quests, and the game keeps the
solved puzzles of every Explorer and the records of every puzzle.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's section "games" means a program in /usr/games; with the FHS's bin/ the package
# goes to "misc". Configure with -DCMAKE_INSTALL_BINDIR=games for Debian's games layout.
if(CMAKE_INSTALL_BINDIR STREQUAL "games")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
else()
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://ravelnook.example.org/)
# Library dependencies come from dpkg-shlibdeps; Qt's image plugins are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2_mixer is opened at run time, so dpkg-shlibdeps cannot see it. The window's words are lettered
# in DejaVu and Liberation faces, loaded by their file paths.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, libsdl2-mixer-2.0-0 (>= 2.6), fonts-dejavu-core, fonts-liberation")
# Qt's own words (message box buttons, standard dialogs) in the player's language, and a font with
# the Japanese glyphs (the Latin and Arabic ones come with DejaVu).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk | fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Japanese needs a font with its glyphs; DejaVu, which Qt finds first, covers the other languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-ipafont-gothic")
# Debian's own files: the copyright file and a compressed changelog and man page.
set(CPACK_RAVEL_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_RAVEL_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_RAVEL_MANDIR ${CMAKE_INSTALL_MANDIR})
get_property(CPACK_RAVEL_MAN_LANGUAGES GLOBAL PROPERTY RAVEL_MAN_LANGUAGES)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianFiles.cmake)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};ravelnook;ALL;/")
include(CPack)
# ==== end of install and package ==========================================================
