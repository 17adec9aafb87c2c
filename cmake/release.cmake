# What a user downloads, in build/release (target release, part of ALL): the medium's diskette
# image, a ZIP of the medium's files with LIESMICH.TXT, and the guide as web pages with their
# pictures (tools/guide-html, with Debian's python3-markdown).
find_program(ZW_MARKDOWN markdown_py REQUIRED)
set(ZW_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
set(ZW_RELEASE_ZIP ${ZW_RELEASE_DIR}/zweiwelt.zip)
set(zip_folder ${CMAKE_BINARY_DIR}/release-zip)
file(GLOB guide_pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/guide/*.png)

# The ZIP's files are the medium's, laid out afresh so nothing else creeps in; the ZIP is
# written beside its place and renamed.
add_custom_command(
  OUTPUT ${ZW_RELEASE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder} ${ZW_RELEASE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${medium_files} ${CMAKE_SOURCE_DIR}/data/LIESMICH.TXT ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder}
          ${CMAKE_COMMAND} -E tar cf ${ZW_RELEASE_ZIP}.new --format=zip --mtime=1996-01-01 .
  COMMAND ${CMAKE_COMMAND} -E rename ${ZW_RELEASE_ZIP}.new ${ZW_RELEASE_ZIP}
  DEPENDS ${medium_files} ${CMAKE_SOURCE_DIR}/data/LIESMICH.TXT
  COMMENT "Writing the release's ZIP of the medium's files"
  VERBATIM)

set(release_outputs ${ZW_RELEASE_ZIP} ${ZW_RELEASE_DIR}/medium.img)
add_custom_command(
  OUTPUT ${ZW_RELEASE_DIR}/medium.img
  COMMAND ${CMAKE_COMMAND} -E copy ${ZW_MEDIUM_IMAGE} ${ZW_RELEASE_DIR}/medium.img
  DEPENDS ${ZW_MEDIUM_IMAGE}
  VERBATIM)
# The two guides share one folder of pictures, copied once: two copies of the same files at
# the same time can fail each other.
set(pictures_copied ${CMAKE_BINARY_DIR}/release-pictures.stamp)
add_custom_command(
  OUTPUT ${pictures_copied}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZW_RELEASE_DIR}/guide
  COMMAND ${CMAKE_COMMAND} -E copy ${guide_pictures} ${ZW_RELEASE_DIR}/guide
  COMMAND ${CMAKE_COMMAND} -E touch ${pictures_copied}
  DEPENDS ${guide_pictures}
  VERBATIM)
foreach(guide GUIDE ANLEITUNG)
  add_custom_command(
    OUTPUT ${ZW_RELEASE_DIR}/${guide}.html
    COMMAND ${CMAKE_SOURCE_DIR}/tools/guide-html ${CMAKE_SOURCE_DIR}/docs/${guide}.md
            ${ZW_RELEASE_DIR}/${guide}.html PC-ZWEIWELT
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/${guide}.md ${pictures_copied} ${CMAKE_SOURCE_DIR}/tools/guide-html
    COMMENT "Writing the guide ${guide}.html"
    VERBATIM)
  list(APPEND release_outputs ${ZW_RELEASE_DIR}/${guide}.html)
endforeach()

add_custom_target(release ALL DEPENDS ${release_outputs})
add_dependencies(release medium)
