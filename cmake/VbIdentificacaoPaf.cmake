# Identification of the PAF-ECF developer: configuration of the build, read
# at run time through the code-table getters. The defaults are demo values;
# a certified build passes the registered data with -DVB_PAF_...=...
set(VB_PAF_RAZAO_SOCIAL "ZV Revevuvo Sistemas Ltda" CACHE STRING "PAF developer: legal name")
set(VB_PAF_CNPJ "00000000000191" CACHE STRING "PAF developer: CNPJ, 14 digits")
set(VB_PAF_IE "" CACHE STRING "PAF developer: state registration")
set(VB_PAF_IM "" CACHE STRING "PAF developer: municipal registration")
set(VB_PAF_ENDERECO "Rua Exemplo, 100" CACHE STRING "PAF developer: street address")
set(VB_PAF_BAIRRO "Centro" CACHE STRING "PAF developer: district")
set(VB_PAF_CEP "01001000" CACHE STRING "PAF developer: postal code, 8 digits")
set(VB_PAF_CIDADE "Sao Paulo" CACHE STRING "PAF developer: city")
set(VB_PAF_UF "SP" CACHE STRING "PAF developer: state, two letters")
set(VB_PAF_TELEFONE "(11) 3000-0000" CACHE STRING "PAF developer: phone, area code in parentheses")
set(VB_PAF_FAX "(11) 3000-0001" CACHE STRING "PAF developer: second phone, same form")
set(VB_PAF_EMAIL "suporte@example.com" CACHE STRING "PAF developer: support e-mail")
set(VB_PAF_RESPONSAVEL "Responsavel Demonstracao" CACHE STRING "PAF developer: responsible person")
# Only the screen library reads it (VbTelas kit), so it is kept out of the
# definitions every target compiles with.
set(VB_PAF_SITE "www.example.com" CACHE STRING "PAF developer: web address")
# The product name of the PAF product: also the caption of every message box.
set(VB_PAF_NOME "RE RUR" CACHE STRING "PAF program name")
set(VB_PAF_VERSAO "1.0.0" CACHE STRING "PAF program version, three numbers")
set(VB_PAF_VERSAO_REQUISITOS "02.01" CACHE STRING "PAF-ECF requirements version, NN.NN")
set(VB_PAF_LAUDO "DEMO000000" CACHE STRING "Certification report number, 10 characters")
# The program's number in the printer makers' product table; only the
# printer configuration dialog writes it, so it stays out of the definitions
# every target compiles with.
set(VB_PAF_NUMERO_APLICATIVO "1" CACHE STRING "PAF program number for the printer makers, 0-65535")

# The fiscal files print these as they stand: refuse a malformed value at
# configure time rather than ship it.
if(NOT VB_PAF_CNPJ MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "VB_PAF_CNPJ must be 14 digits: '${VB_PAF_CNPJ}'")
endif()
if(NOT VB_PAF_CEP MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "VB_PAF_CEP must be 8 digits: '${VB_PAF_CEP}'")
endif()
if(NOT VB_PAF_UF MATCHES "^[A-Z][A-Z]$")
    message(FATAL_ERROR "VB_PAF_UF must be two capital letters: '${VB_PAF_UF}'")
endif()
if(NOT VB_PAF_VERSAO MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "VB_PAF_VERSAO must be three numbers (1.2.3): '${VB_PAF_VERSAO}'")
endif()
if(NOT VB_PAF_VERSAO_REQUISITOS MATCHES "^[0-9][0-9]\\.[0-9][0-9]$")
    message(FATAL_ERROR "VB_PAF_VERSAO_REQUISITOS must be NN.NN: '${VB_PAF_VERSAO_REQUISITOS}'")
endif()
if(NOT VB_PAF_NUMERO_APLICATIVO MATCHES "^[0-9]+$" OR VB_PAF_NUMERO_APLICATIVO GREATER 65535)
    message(FATAL_ERROR "VB_PAF_NUMERO_APLICATIVO must be a number 0-65535: '${VB_PAF_NUMERO_APLICATIVO}'")
endif()
string(LENGTH "${VB_PAF_LAUDO}" _vb_laudo_tamanho)
if(NOT _vb_laudo_tamanho EQUAL 10)
    message(FATAL_ERROR "VB_PAF_LAUDO must be 10 characters: '${VB_PAF_LAUDO}'")
endif()
foreach(_vb_campo RAZAO_SOCIAL IE IM ENDERECO BAIRRO CIDADE TELEFONE FAX EMAIL RESPONSAVEL SITE NOME LAUDO)
    if(VB_PAF_${_vb_campo} MATCHES "[\"\\\\]")
        message(FATAL_ERROR "VB_PAF_${_vb_campo} must not hold quotes or backslashes")
    endif()
endforeach()

set(VB_COMPILE_DEFINITIONS
    VB_PAF_RAZAO_SOCIAL="${VB_PAF_RAZAO_SOCIAL}"
    VB_PAF_CNPJ="${VB_PAF_CNPJ}"
    VB_PAF_IE="${VB_PAF_IE}"
    VB_PAF_IM="${VB_PAF_IM}"
    VB_PAF_ENDERECO="${VB_PAF_ENDERECO}"
    VB_PAF_BAIRRO="${VB_PAF_BAIRRO}"
    VB_PAF_CEP="${VB_PAF_CEP}"
    VB_PAF_CIDADE="${VB_PAF_CIDADE}"
    VB_PAF_UF="${VB_PAF_UF}"
    VB_PAF_TELEFONE="${VB_PAF_TELEFONE}"
    VB_PAF_FAX="${VB_PAF_FAX}"
    VB_PAF_EMAIL="${VB_PAF_EMAIL}"
    VB_PAF_RESPONSAVEL="${VB_PAF_RESPONSAVEL}"
    VB_PAF_NOME="${VB_PAF_NOME}"
    VB_PAF_VERSAO="${VB_PAF_VERSAO}"
    VB_PAF_VERSAO_REQUISITOS="${VB_PAF_VERSAO_REQUISITOS}"
    VB_PAF_LAUDO="${VB_PAF_LAUDO}")
