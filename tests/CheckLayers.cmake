# Fails on any include that points up the layers of the tree.
#   cmake -DROOT=<top of the tree> -P CheckLayers.cmake
#
# Each folder below is one layer, listed from the bottom up, with the folders its sources
# may include besides their own, and the Qt it may use: none, core (QtCore and QtGui; the
# targets of these layers link nothing else, so a widget header does not even compile) or
# any. The README's layout table shows the same order. Every source of the tree lies in
# one of these folders, except in tests/, testsupport/, bench/ and fuzz/, which may include
# anything and are not checked. An include names its folder from the top of the tree.
cmake_minimum_required(VERSION 3.25)

set(layers
  "model||none"
  "seam|model|core"
  "files||core"
  "data|model seam files|core"
  "widgets|model seam|any"
  "calc|model seam files data widgets|any"
  "report/engine|model seam files widgets|any"
  "report/results|model seam files data widgets|any"
  "report/energy|model seam files data widgets report/engine report/results|any"
  "cli|model seam files data widgets report/engine report/results report/energy|any"
  "ui/common|model seam files data widgets calc report/engine report/results report/energy|any"
  "ui/help|model seam files data widgets calc report/engine report/results report/energy ui/common|any"
  "ui/update|model seam files data widgets calc report/engine report/results report/energy ui/common|any"
  "ui/dialogs|model seam files data widgets calc report/engine report/results report/energy ui/common ui/help|any"
  "ui/setup|model seam files data widgets calc report/engine report/results report/energy ui/common ui/help ui/update|any"
  "ui/tree|model seam files data widgets calc report/engine report/results report/energy ui/common|any"
  "ui/editor|model seam files data widgets calc report/engine report/results report/energy ui/common|any"
  "ui/fleet|model seam files data widgets calc report/engine report/results report/energy ui/common|any"
  "ui/wizard|model seam files data widgets calc report/engine report/results report/energy ui/common ui/help ui/update ui/setup ui/tree ui/editor ui/fleet|any"
  "ui/mainwindow|model seam files data widgets calc report/engine report/results report/energy ui/common ui/help ui/update ui/dialogs ui/setup ui/tree ui/editor ui/fleet ui/wizard|any"
  "ui/app|model seam files data widgets calc report/engine report/results report/energy ui/common ui/help ui/update ui/dialogs ui/setup ui/mainwindow|any"
  "app|model seam files data widgets calc report/engine report/results report/energy ui/common ui/help ui/update ui/dialogs ui/setup ui/tree ui/editor ui/fleet ui/wizard ui/mainwindow ui/app cli|any"
)
set(unchecked tests testsupport bench fuzz)

set(folders "")
foreach(layer IN LISTS layers)
  string(REPLACE "|" ";" fields "${layer}")
  list(GET fields 0 folder)
  list(GET fields 1 allowed)
  list(GET fields 2 qt)
  list(APPEND folders "${folder}")
  string(REPLACE " " ";" allowed_${folder} "${allowed}")
  set(qt_${folder} "${qt}")
endforeach()

# The layer of a path inside the tree: the longest folder of the table it lies in, or
# "-" for the unchecked folders, or "" for none.
function(layer_of path out)
  set(found "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${found}" found_length)
    if(path MATCHES "^${folder}/" AND length GREATER found_length)
      set(found "${folder}")
    endif()
  endforeach()
  if(found STREQUAL "")
    foreach(folder IN LISTS unchecked)
      if(path MATCHES "^${folder}/")
        set(found "-")
      endif()
    endforeach()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults 0)
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY "${ROOT}/${top}" OR top IN_LIST unchecked OR top MATCHES "^(build|\\.)")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.cpp")
  foreach(source IN LISTS sources)
    layer_of("${source}" layer)
    if(layer STREQUAL "")
      message("${source}: lies in no folder of the layer table")
      math(EXPR faults "${faults} + 1")
      continue()
    endif()
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"")
        layer_of("${header}" target)
        if(target STREQUAL "" OR target STREQUAL "-")
          message("${source}: \"${header}\" names no layer of the tree")
          math(EXPR faults "${faults} + 1")
        elseif(NOT target STREQUAL layer AND NOT target IN_LIST allowed_${layer})
          message("${source}: \"${header}\" points out of the layers: ${layer} may not include ${target}")
          math(EXPR faults "${faults} + 1")
        endif()
      elseif(header MATCHES "^(Q[A-Za-z]*|Qt[A-Za-z]*/)")
        if(qt_${layer} STREQUAL "none")
          message("${source}: <${header}> is Qt, and ${layer} uses none")
          math(EXPR faults "${faults} + 1")
        elseif(qt_${layer} STREQUAL "core" AND header MATCHES "^Qt[A-Za-z]*/" AND NOT header MATCHES "^Qt(Core|Gui)/")
          message("${source}: <${header}> is neither QtCore nor QtGui")
          math(EXPR faults "${faults} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layers")
endif()
