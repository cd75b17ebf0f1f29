# How a Linux cross build runs its programs for the tests: ctest starts every
# program of the build through CMAKE_CROSSCOMPILING_EMULATOR, the listing of
# the unit tests included, and the test scripts take it as their emulator.
# The programs are linked against the target's C library, which the cross
# compiler installs under BINDLIST_TARGET_ROOT (/usr/<triple>), and run
# with it:
#   - under qemu's user-mode emulator, BINDLIST_QEMU_PROGRAM, which looks
#     for the target's loader and libraries there (-L);
#   - where the build machine runs the processor's code itself, through the
#     target's loader, BINDLIST_TARGET_LOADER, told to take the libraries
#     from there, so that nothing of the target's system is installed on the
#     build machine for the tests.
if(BINDLIST_QEMU_PROGRAM)
    find_program(BINDLIST_QEMU ${BINDLIST_QEMU_PROGRAM} DOC "qemu's user-mode emulator for the target's programs")
    if(BINDLIST_QEMU)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${BINDLIST_QEMU} -L ${BINDLIST_TARGET_ROOT})
    else()
        set(BINDLIST_NO_EMULATOR "${BINDLIST_QEMU_PROGRAM} is not installed (Debian's qemu-user-static)")
        include(${CMAKE_CURRENT_LIST_DIR}/NoEmulator.cmake)
    endif()
elseif(BINDLIST_TARGET_LOADER)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BINDLIST_TARGET_ROOT}/lib/${BINDLIST_TARGET_LOADER} --library-path
                                      ${BINDLIST_TARGET_ROOT}/lib)
endif()
