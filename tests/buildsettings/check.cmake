# Writes BuildSettings.h from settings holding quotes, backslashes and line
# breaks, compiles a program that prints them, and compares what it prints
# with the settings: each must come through unchanged.
#   cmake -DSOURCE_DIR=... -DWORK=... -DCXX=... -P check.cmake
include(${SOURCE_DIR}/platform/BuildSettings.cmake)

set(PROJECT_VERSION "1.3.0")
set(PROJECT_VERSION_MAJOR 1)
set(PROJECT_VERSION_MINOR 3)
set(PROJECT_VERSION_PATCH 0)
set(VELTRANO_LONG_VERSION "1.3.0 \"Quoted\" Linux")
set(VELTRANO_UPDATE_URL "http://a.example/x\\\";int oops=1;//")
set(VELTRANO_DOWNLOAD_URL "http://a.example/\\n\\")
set(VELTRANO_ORDER_URL "http://a.example/order?a=\"b\"")
set(VELTRANO_WEB_SITE "http://a.example/\\x41")
set(VELTRANO_AUTHOR_EMAIL "a\\\\b@a.example")
set(VELTRANO_DEVELOPER_NAME "Line\nbreak")
set(VELTRANO_BETA_TESTER_NAME "O'Brien \\u00e9 ??=")

file(MAKE_DIRECTORY ${WORK})
veltrano_write_build_settings(${SOURCE_DIR}/platform/BuildSettings.h.in ${WORK}/BuildSettings.h)
file(WRITE ${WORK}/print.cpp [=[
#include "BuildSettings.h"
#include <cstdio>
#include <initializer_list>
int main()
{
    for (const char* text :
         {buildsettings::kShortVersion, buildsettings::kLongVersion, buildsettings::kUpdateUrl,
          buildsettings::kDownloadUrl, buildsettings::kOrderUrl, buildsettings::kWebSite,
          buildsettings::kAuthorEmail, buildsettings::kDeveloperName,
          buildsettings::kBetaTesterName})
        std::printf("%s<end>", text);
}
]=])
execute_process(COMMAND ${CXX} -std=c++20 -Wall -Werror -I${WORK} ${WORK}/print.cpp
                        -o ${WORK}/print
                RESULT_VARIABLE built ERROR_VARIABLE errors)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "BuildSettings.h does not compile:\n${errors}")
endif()
execute_process(COMMAND ${WORK}/print OUTPUT_VARIABLE printed RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the printing program failed")
endif()
set(expected "")
foreach(setting PROJECT_VERSION VELTRANO_LONG_VERSION VELTRANO_UPDATE_URL
                VELTRANO_DOWNLOAD_URL VELTRANO_ORDER_URL VELTRANO_WEB_SITE
                VELTRANO_AUTHOR_EMAIL VELTRANO_DEVELOPER_NAME VELTRANO_BETA_TESTER_NAME)
  string(APPEND expected "${${setting}}<end>")
endforeach()
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "settings changed on the way:\n${printed}\nexpected:\n${expected}")
endif()
