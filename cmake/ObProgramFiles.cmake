# The files the windowed program loads from its own folder: the three sounds
# and, in the subfolder "translations", its catalogues and Qt's. The program
# and the tests that start it get the same files beside them.

find_package(Python3 COMPONENTS Interpreter QUIET)
find_program(OB_LRELEASE NAMES lrelease lrelease6 PATHS /usr/lib/qt6/bin)
find_program(OB_LCONVERT NAMES lconvert lconvert6 PATHS /usr/lib/qt6/bin)
# Debian's qt6-translations-l10n.
set(OB_QT_CATALOGUES /usr/share/qt6/translations)
# An entry left unfinished is not shipped: Qt then shows the English text,
# never an empty or half-done one.
set(OB_LRELEASE_FLAGS -silent -nounfinished)
# The program's catalogues, one per offered language.
file(GLOB OB_PROGRAM_CATALOGUES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/translations/oblib_*.ts)

# ob_program_sounds(<target> <folder>): "photo.wav", "barcode.wav" and
# "lost.wav" made by app/sounds/make_sounds.py into <folder>.
function(ob_program_sounds target folder)
  set(sounds ${folder}/photo.wav ${folder}/barcode.wav ${folder}/lost.wav)
  add_custom_command(OUTPUT ${sounds}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/app/sounds/make_sounds.py ${folder}
    DEPENDS ${CMAKE_SOURCE_DIR}/app/sounds/make_sounds.py
    COMMENT "Making the program's sounds in ${folder}" VERBATIM)
  add_custom_target(${target} DEPENDS ${sounds})
endfunction()

# ob_catalogues(<target> <folder> <ts>...): each .ts through lrelease into
# <folder>/<name>.qm.
function(ob_catalogues target folder)
  set(outputs)
  foreach(ts IN LISTS ARGN)
    get_filename_component(stem ${ts} NAME_WE)
    set(qm ${folder}/${stem}.qm)
    add_custom_command(OUTPUT ${qm} COMMAND ${OB_LRELEASE} ${OB_LRELEASE_FLAGS} ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND outputs ${qm})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()

# ob_program_translations(<target> <folder>): the program's "oblib_<locale>.qm"
# and, for the same languages, Qt's "qtbase_<locale>.qm": Debian's, with the
# Qt texts the program shows that Debian's lacks added from our own
# app/translations/qt/qtbase_<locale>.ts; where Debian has none, ours alone.
function(ob_program_translations target folder)
  if(NOT OB_LRELEASE)
    message(WARNING "lrelease (qt6-l10n-tools) not found: the program shows English only")
    add_custom_target(${target})
    return()
  endif()
  ob_catalogues(${target} ${folder} ${OB_PROGRAM_CATALOGUES})
  set(copies)
  foreach(ts IN LISTS OB_PROGRAM_CATALOGUES)
    get_filename_component(stem ${ts} NAME_WE)
    string(REPLACE "oblib_" "qtbase_" qt ${stem})
    set(ours ${CMAKE_SOURCE_DIR}/app/translations/qt/${qt}.ts)
    if(EXISTS ${OB_QT_CATALOGUES}/${qt}.qm AND EXISTS ${ours} AND OB_LCONVERT)
      add_custom_command(OUTPUT ${folder}/${qt}.qm
        COMMAND ${OB_LCONVERT} -i ${OB_QT_CATALOGUES}/${qt}.qm -i ${ours} -o ${folder}/${qt}.qm
        DEPENDS ${OB_QT_CATALOGUES}/${qt}.qm ${ours} VERBATIM)
      list(APPEND copies ${folder}/${qt}.qm)
    elseif(EXISTS ${OB_QT_CATALOGUES}/${qt}.qm)
      add_custom_command(OUTPUT ${folder}/${qt}.qm
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OB_QT_CATALOGUES}/${qt}.qm ${folder}/${qt}.qm
        DEPENDS ${OB_QT_CATALOGUES}/${qt}.qm VERBATIM)
      list(APPEND copies ${folder}/${qt}.qm)
    elseif(EXISTS ${ours})
      add_custom_command(OUTPUT ${folder}/${qt}.qm
        COMMAND ${OB_LRELEASE} ${OB_LRELEASE_FLAGS} ${ours} -qm ${folder}/${qt}.qm
        DEPENDS ${ours} VERBATIM)
      list(APPEND copies ${folder}/${qt}.qm)
    endif()
  endforeach()
  add_custom_target(${target}_qt DEPENDS ${copies})
  add_dependencies(${target} ${target}_qt)
endfunction()
