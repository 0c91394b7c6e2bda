#include "vbnucleo/integracao/ServidorConexaoVelmo.h"

#include <cstring>
#include <new>

#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/servidor/StatusServidor.h"

CServidorConexaoVelmo::CServidorConexaoVelmo() = default;

CServidorConexaoVelmo::~CServidorConexaoVelmo() {
    Finaliza();
    m_mapaFiliais.clear();
}

long CServidorConexaoVelmo::Inicializa(const _REG_QH_INICIALIZAPS& inicializa) {
    CQHDadosInicializa dados;
    dados.CopiarDe(&inicializa);
    // The company code is at most 23 characters.
    return CZVInicializador::Inicializa(dados.GetEmpresa().substr(0, 23), dados.GetUsuario(),
                                        dados.GetNumeroSessao());
}

long CServidorConexaoVelmo::OnInicializa() {
    if (const long r = CServidor::OnInicializa(); r < 0) return r;
    m_md5.reset(new (std::nothrow) CQHGeradorMD5());
    if (!m_md5) return E_OUTOFMEMORY;
    return 0;
}

long CServidorConexaoVelmo::OnFinaliza() {
    m_md5.reset();
    return CServidor::OnFinaliza();
}

long CServidorConexaoVelmo::FuncaoGenerica(uint32_t, const _REG_QH_FUNCAO_GENERICAPS&,
                                           _REG_QH_FUNCAO_GENERICAPS**) {
    return QH_E_NAO_IMPLEMENTADO;
}

bool CServidorConexaoVelmo::DadosToPs(const CQHDadosErro& dados, _REG_QH_RETORNO_ERROPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    try {
        dados.CopiarPara(ps);
    } catch (const std::bad_alloc&) {
        ps->TamanhoMensagem = 0;
        ps->Mensagem = nullptr;
        return false;
    }
    return true;
}
