# Unity builds by folder: the files of one folder, in runs of at most STRIKEBAR_UNITY_CHUNK, are
# compiled as one translation unit, so the headers and templates they share are parsed, instantiated
# and optimised once per run instead of once per file (about a third of the compile time for a
# folder of tests). Runs follow the folders, so a name in one file's anonymous namespace can only
# meet its neighbours in the same folder; such a clash is a compile error, never a silent merge.
# Used by the desktop and the browser build alike.
option(STRIKEBAR_UNITY "Compile the files of each folder together (unity build)" ON)
set(STRIKEBAR_UNITY_CHUNK 12 CACHE STRING "The most files compiled together as one unit")

# strikebar_unity(TARGET ROOT): groups TARGET's .cpp files by their folder under ROOT.
function(strikebar_unity target root)
  if(NOT STRIKEBAR_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(absolute)
  foreach(src IN LISTS sources)
    get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND absolute "${src}")
  endforeach()
  list(SORT absolute)
  foreach(src IN LISTS absolute)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(dir "${src}" DIRECTORY)
    file(RELATIVE_PATH rel "${root}" "${dir}")
    string(MAKE_C_IDENTIFIER "${target}_${rel}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR run "${count_${key}} / ${STRIKEBAR_UNITY_CHUNK}")
    set_source_files_properties("${src}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${run}")
    math(EXPR count_${key} "${count_${key}} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
