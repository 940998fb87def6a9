# Sums the content of the files a list names into a fingerprint file, which is rewritten
# only when a sum changed: its date then says when what the files hold last changed, not
# when they were last made.
#   cmake -DLISTE=<list file, one path a line> -DAUS=<fingerprint file> -P abdruck.cmake
file(STRINGS "${LISTE}" dateien)
set(abdruck "")
foreach(datei IN LISTS dateien)
  if(NOT EXISTS "${datei}")
    message(FATAL_ERROR "abdruck: ${datei} fehlt")
  endif()
  file(SHA256 "${datei}" summe)
  string(APPEND abdruck "${summe}  ${datei}\n")
endforeach()
set(bisher "")
if(EXISTS "${AUS}")
  file(READ "${AUS}" bisher)
endif()
if(NOT abdruck STREQUAL bisher)
  file(WRITE "${AUS}" "${abdruck}")
endif()
