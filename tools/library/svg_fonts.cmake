# Inkscape's SVG stroke fonts (the svg_fonts folder of its extensions):
# from MORVETHA_SVG_FONTS when set, else from an installed Inkscape, else
# taken out of Debian's inkscape package without installing it (apt-get
# download, then the folder alone unpacked into the build tree).
set(MORVETHA_SVG_FONTS "" CACHE PATH "Folder of Inkscape's SVG fonts (empty: find or fetch them)")
set(installed_fonts /usr/share/inkscape/extensions/svg_fonts)
set(package_dir ${PROJECT_BINARY_DIR}/inkscape-package)
set(unpacked_fonts ${package_dir}/usr/share/inkscape/extensions/svg_fonts)

if(MORVETHA_SVG_FONTS)
  set(MORVETHA_SVG_FONTS_DIR ${MORVETHA_SVG_FONTS})
elseif(EXISTS ${installed_fonts}/HersheySans1.svg)
  set(MORVETHA_SVG_FONTS_DIR ${installed_fonts})
else()
  if(NOT EXISTS ${unpacked_fonts}/HersheySans1.svg)
    file(MAKE_DIRECTORY ${package_dir})
    file(GLOB debs ${package_dir}/inkscape_*.deb)
    if(NOT debs)
      message(STATUS "Fetching Debian's inkscape package for its SVG fonts into ${package_dir}")
      execute_process(COMMAND apt-get download inkscape WORKING_DIRECTORY ${package_dir}
                      RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE download_error)
      if(NOT status EQUAL 0)
        # A fresh machine may not have the package lists yet.
        execute_process(COMMAND apt-get update OUTPUT_QUIET ERROR_QUIET)
        execute_process(COMMAND apt-get download inkscape WORKING_DIRECTORY ${package_dir}
                        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE download_error)
      endif()
      file(GLOB debs ${package_dir}/inkscape_*.deb)
      if(NOT status EQUAL 0 OR NOT debs)
        message(FATAL_ERROR "Cannot fetch Debian's inkscape package (apt-get download inkscape): ${download_error}"
                            "Install inkscape, or set MORVETHA_SVG_FONTS to a folder of its svg_fonts.")
      endif()
    endif()
    list(GET debs 0 deb)
    execute_process(COMMAND sh -c "dpkg-deb --fsys-tarfile \"$0\" | tar -x -C \"$1\" ./usr/share/inkscape/extensions/svg_fonts"
                            ${deb} ${package_dir}
                    RESULT_VARIABLE status ERROR_VARIABLE unpack_error)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "Cannot unpack the SVG fonts of ${deb}: ${unpack_error}")
    endif()
  endif()
  set(MORVETHA_SVG_FONTS_DIR ${unpacked_fonts})
endif()
message(STATUS "SVG fonts from ${MORVETHA_SVG_FONTS_DIR}")
