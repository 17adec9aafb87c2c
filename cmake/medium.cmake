# The installation medium: the folder build/medium with what ANLAUFEN stages, and the same
# files on a 1.44 MB FAT12 diskette image build/medium.img (target medium, part of ALL).
find_program(ZW_MFORMAT mformat REQUIRED)
find_program(ZW_MCOPY mcopy REQUIRED)

set(ZW_MEDIUM_DIR ${CMAKE_BINARY_DIR}/medium)
set(ZW_MEDIUM_IMAGE ${CMAKE_BINARY_DIR}/medium.img)
set(ZW_MEDIUM_SOURCES
  ${ZW_DOS_DIR}/ANLAUFEN.EXE ${ZW_DOS_DIR}/ERSTLAUF.DAT ${ZW_DOS_DIR}/EINBAUEN.DAT
  ${ZW_DOS_DIR}/REPARIER.DAT ${ZW_DOS_DIR}/ZWEIWELT.DAT ${CMAKE_SOURCE_DIR}/data/RATGEBER.TXT
  ${CMAKE_SOURCE_DIR}/data/VORWORT.TXT ${ZW_DOS_DIR}/LESEN.EXE)

set(medium_files)
foreach(source ${ZW_MEDIUM_SOURCES})
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${ZW_MEDIUM_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZW_MEDIUM_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ZW_MEDIUM_DIR}/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND medium_files ${ZW_MEDIUM_DIR}/${name})
endforeach()
# In name order, the order a drive of the simulated PC keeps: the medium shelved and taken out
# again (pcsim shelve, pcsim image) lists as this image does.
list(SORT medium_files)

# Made under a scratch name and renamed, so a failed mcopy leaves no half image behind.
add_custom_command(
  OUTPUT ${ZW_MEDIUM_IMAGE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZW_MEDIUM_IMAGE}.new
  COMMAND ${CMAKE_COMMAND} -E env MTOOLS_SKIP_CHECK=1
          ${ZW_MFORMAT} -C -f 1440 -v ZWEIWELT -i ${ZW_MEDIUM_IMAGE}.new ::
  COMMAND ${CMAKE_COMMAND} -E env MTOOLS_SKIP_CHECK=1
          ${ZW_MCOPY} -i ${ZW_MEDIUM_IMAGE}.new ${medium_files} ::/
  COMMAND ${CMAKE_COMMAND} -E rename ${ZW_MEDIUM_IMAGE}.new ${ZW_MEDIUM_IMAGE}
  DEPENDS ${medium_files}
  COMMENT "Writing the installation medium's diskette image medium.img"
  VERBATIM)

add_custom_target(medium ALL DEPENDS ${medium_files} ${ZW_MEDIUM_IMAGE})
add_dependencies(medium zw_dos_programs)
