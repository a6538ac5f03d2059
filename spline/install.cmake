# What `cmake --install` puts in place for programs that use the library, in two components that
# CPack ships as Debian packages: spline_runtime (libvelmora-spline1: the shared library) and
# spline_dev (libvelmora-spline-dev: the headers, the static library, the CMake package
# VelmoraSpline with Velmora::spline and Velmora::spline_static, and velmora-spline.pc).
include(CMakePackageConfigHelpers)

set(VELMORA_SPLINE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VelmoraSpline)
foreach(target spline spline_shared)
    target_include_directories(${target} PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endforeach()

install(TARGETS spline_shared EXPORT VelmoraSplineTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT spline_runtime
                NAMELINK_COMPONENT spline_dev)
install(TARGETS spline EXPORT VelmoraSplineTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT spline_dev)
install(FILES ${VELMORA_SPLINE_PUBLIC_HEADERS}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velmora COMPONENT spline_dev)

install(EXPORT VelmoraSplineTargets NAMESPACE Velmora:: DESTINATION ${VELMORA_SPLINE_CMAKE_DIR}
        COMPONENT spline_dev)
configure_package_config_file(VelmoraSplineConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/VelmoraSplineConfig.cmake
    INSTALL_DESTINATION ${VELMORA_SPLINE_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VelmoraSplineConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VelmoraSplineConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/VelmoraSplineConfigVersion.cmake
        DESTINATION ${VELMORA_SPLINE_CMAKE_DIR} COMPONENT spline_dev)

# The pkg-config file names the prefix it is installed under, which `cmake --install --prefix`
# chooses only then: the template is filled at configure time but for the prefix, which the
# install step writes straight into the destination (several installs may run at once, so nothing
# goes through the build tree).
set(VELMORA_PC_PREFIX "@VELMORA_PC_PREFIX@")
configure_file(velmora-spline.pc.in ${CMAKE_CURRENT_BINARY_DIR}/velmora-spline.pc.in @ONLY)
set(VELMORA_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(CODE "
    file(READ \"${CMAKE_CURRENT_BINARY_DIR}/velmora-spline.pc.in\" pc)
    string(REPLACE \"@VELMORA_PC_PREFIX@\" \"\${CMAKE_INSTALL_PREFIX}\" pc \"\${pc}\")
    set(pc_file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELMORA_PC_DIR}/velmora-spline.pc\")
    message(STATUS \"Installing: \${pc_file}\")
    file(WRITE \"\${pc_file}\" \"\${pc}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${pc_file}\")
    " COMPONENT spline_dev)
