/*
 * Sets and clears the identity the program works under; the variant with a session also sets the
 * flag that makes AbreEmpresa skip the company dialog.
 */
#include "framework/QHZVVelmoAppInfo.h"

#include "framework/QHZVFCPrograma.h"

void CQHZVVelmoAppInfo::SetEmpresaUsuario(const std::string& empresa, uint32_t usuario) {
    // The session number is left as it was.
    m_empresa = empresa;
    m_usuario = usuario;
}

void CQHZVVelmoAppInfo::SetEmpresaUsuarioSessao(const std::string& empresa, uint32_t usuario,
                                                int32_t sessao) {
    m_empresa = empresa;
    m_usuario = usuario;
    m_sessao = sessao;
    m_linhaComando = true;
}

void CQHZVVelmoAppInfo::Limpar() {
    m_empresa.clear();
    m_razaoSocial.clear();
    m_usuario = 0;
    m_sessao = 0;
    m_tipos = CQHDadosTiposRevevuvo();
}

void CQHZVVelmoAppInfo::MarcaDocumentoModulo() {
    CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    // Without a program, or without its information, nothing is marked.
    if (CQHZVVelmoAppInfo* info = programa ? programa->GetAppInfo() : nullptr)
        info->m_valorModulo = kValorModuloDocumento;
}
