/*
 * Runs the company dialog and turns its result into the caller's buffer, user number and optional
 * record. Both public calls end in SelecionaEmpresa and ignore the text and flag they receive. The
 * buffer is written on failure too, so it may not be null.
 */
#include "vbtelas/cadastros/QHEmpresa.h"

#include <cstring>

#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbtelas/cadastros/QHEmpresaDlg.h"

struct CQHEmpresa::Impl {};

CQHEmpresa::CQHEmpresa() : m_impl(std::make_unique<Impl>()) {}
CQHEmpresa::~CQHEmpresa() = default;

bool CQHEmpresa::GetEmpresa(const std::string& /*texto*/, char* empresa, uint32_t& usuario) {
    return SelecionaEmpresa(empresa, usuario, nullptr);
}

bool CQHEmpresa::GetEmpresaEx(const std::string& /*texto*/, bool /*flag*/, char* empresa,
                              uint32_t& usuario, CQHDadosUsuario* registro) {
    return SelecionaEmpresa(empresa, usuario, registro);
}

bool CQHEmpresa::SelecionaEmpresa(char* empresa, uint32_t& usuario, CQHDadosUsuario* registro) {
    bool escolheu = false;
    {
        CQHEmpresaDlg dialogo;
        dialogo.InicializaDlgSemDoModal("", 0, 0, false);
        // An OK with an empty company name counts as no choice.
        if (dialogo.DoModal() == IDOK && !dialogo.GetEmpresa().empty()) {
            // strncpy writes no zero when the name has 23 characters or more, hence the one set at
            // index 23.
            std::strncpy(empresa, dialogo.GetEmpresa().c_str(), 23);
            empresa[23] = '\0';
            if (registro) {
                registro->Copiar(&dialogo.GetUsuario());
                registro->LimparSenha();
            }
            usuario = dialogo.GetUsuario().GetPonteiroUsuario();
            escolheu = true;
        }
    }
    if (!escolheu) {
        empresa[0] = '\0';
        usuario = 0;
    }
    return escolheu;
}
