#pragma once
// CQHZVVelmoAppInfo: company, user and session of the running program, from
// the command line (with the launcher's session token) or from the company
// dialog. A company counts as open while its company text is not empty.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosTiposRevevuvo.h"

class CQHZVVelmoAppInfo {
public:
    // What each module program's document sets m_valorModulo to.
    static constexpr uint16_t kValorModuloDocumento = 28;

    virtual ~CQHZVVelmoAppInfo() = default;

    virtual void SetEmpresaUsuario(const std::string& empresa, uint32_t usuario);
    // Also marks the identity as the command line's: no company dialog.
    virtual void SetEmpresaUsuarioSessao(const std::string& empresa, uint32_t usuario,
                                         int32_t sessao);
    // No company open; module code and value and the two flags stay.
    virtual void Limpar();
    // A module program's document was made: the running program's value
    // becomes kValorModuloDocumento (no program: nothing).
    static void MarcaDocumentoModulo();

    bool EmpresaAberta() const { return !m_empresa.empty(); }

    uint32_t m_usuario = 0;
    int32_t m_sessao = 0;
    std::string m_empresa;
    std::string m_razaoSocial;
    std::string m_codigoModulo = "VQ";
    // Set by the module documents; the start-up exchange sends its own
    // module number and never reads this.
    uint16_t m_valorModulo = 0;
    bool m_linhaComando = false;
    bool m_trocaLocal = false;
    // The command line's identity came with the launcher's session token:
    // the process works in that session.
    bool m_sessaoLancador = false;
    CQHDadosTiposRevevuvo m_tipos;
};
