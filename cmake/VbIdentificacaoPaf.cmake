# Identification of the PAF-ECF developer: configuration of the build, read
# at run time through the code-table getters.
set(VB_PAF_RAZAO_SOCIAL "ZV Revevuvo Sistemas Ltda" CACHE STRING "PAF developer: legal name")
set(VB_PAF_CNPJ "00000000000191" CACHE STRING "PAF developer: CNPJ")
set(VB_PAF_IE "" CACHE STRING "PAF developer: state registration")
set(VB_PAF_IM "" CACHE STRING "PAF developer: municipal registration")
set(VB_PAF_NOME "VBQH" CACHE STRING "PAF program name")
set(VB_PAF_VERSAO "1.0.0" CACHE STRING "PAF program version")

set(VB_COMPILE_DEFINITIONS
    VB_PAF_RAZAO_SOCIAL="${VB_PAF_RAZAO_SOCIAL}"
    VB_PAF_CNPJ="${VB_PAF_CNPJ}"
    VB_PAF_IE="${VB_PAF_IE}"
    VB_PAF_IM="${VB_PAF_IM}"
    VB_PAF_NOME="${VB_PAF_NOME}"
    VB_PAF_VERSAO="${VB_PAF_VERSAO}")
