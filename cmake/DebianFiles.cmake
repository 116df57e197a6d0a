# Run by CPack after staging the install and before building the .deb: adds what Debian asks
# of every package (the copyright file, a changelog) and compresses the docs as policy wants.
set(stage "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${stage}/bin/ravelnook")
  message(FATAL_ERROR "DebianFiles: no staged install at ${stage}")
endif()
set(doc "${stage}/${CPACK_RAVEL_DOCDIR}")
set(man "${stage}/${CPACK_RAVEL_MANDIR}/man6")
file(COPY "${CPACK_RAVEL_SOURCE_DIR}/cmake/debian/copyright" DESTINATION "${doc}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The full licence text is /usr/share/common-licenses/GPL-3 on Debian.
file(REMOVE "${doc}/LICENSE")
file(COPY "${CPACK_RAVEL_SOURCE_DIR}/cmake/debian/changelog" DESTINATION "${doc}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(pages "${man}/ravelnook.6")
foreach(lang ${CPACK_RAVEL_MAN_LANGUAGES})
  list(APPEND pages "${stage}/${CPACK_RAVEL_MANDIR}/${lang}/man6/ravelnook.6")
endforeach()
foreach(file "${doc}/changelog" ${pages})
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "DebianFiles: gzip ${file} failed")
  endif()
endforeach()
