/*
 * Owns the back end's life and forwards the data operations to it. Inicializa discards the old
 * back end, asks the shared factory for a new one and initialises it; the operations generated
 * from OperacoesAcesso.def then call it and reduce its answer through Status. While no back end
 * exists they fail through SemBackEnd.
 */
#include "vbnucleo/acesso/QHAcesso.h"

#include <cstring>
#include <utility>

#include "vbnucleo/base/QHDataEx.h"

namespace {

// No back end is linked in by default until the local and remote back ends
// are; an empty answer leaves the facade without one.
std::unique_ptr<CQHAcessoBase> FabricaPadrao(bool /*local*/) { return nullptr; }

// One factory serves all facades. Being a function-local static, it is built on first use, even
// during another file's static initialisation.
CQHAcesso::FabricaBackEnd& Fabrica() {
    static CQHAcesso::FabricaBackEnd fabrica = FabricaPadrao;
    return fabrica;
}

}  // namespace

CQHAcesso::CQHAcesso() = default;

CQHAcesso::~CQHAcesso() { Desconectar(); }

void CQHAcesso::DefineFabricaBackEnd(FabricaBackEnd fabrica) {
    // An empty std::function would throw when called, so the default takes its place.
    Fabrica() = fabrica ? std::move(fabrica) : FabricaBackEnd(FabricaPadrao);
}

void CQHAcesso::Conectar(bool local) {
    // The old back end is destroyed before the factory runs, so this facade never holds two.
    Desconectar();
    m_backEnd = Fabrica()(local);
    m_conexaoLocal = m_backEnd != nullptr && local;
}

void CQHAcesso::Desconectar() {
    m_backEnd.reset();
    m_localPedido = false;
    m_conexaoLocal = false;
}

long CQHAcesso::Inicializa(const CQHDadosInicializa& dadosInicializa, bool local) {
    Conectar(local);
    m_localPedido = local;
    if (!m_backEnd) return SemBackEnd();
    const long status =
        m_backEnd->Inicializa(dadosInicializa.GetEmpresa(), dadosInicializa.GetUsuario(),
                              dadosInicializa.GetNumeroSessao());
    if (status < 0) return status;
    return OnInicializa();
}

long CQHAcesso::Finaliza() {
    long status = 0;
    if (m_backEnd) status = m_backEnd->Finaliza();
    Desconectar();
    return status;
}

// An answer of 0 is not yet a failure: a warning leaves the result code at 0, so the caller gets 0
// and reads the record.
long CQHAcesso::Status(int resposta) const { return resposta != 0 ? 0 : m_ultimoErro.GetHr(); }

long CQHAcesso::SemBackEnd() {
    m_ultimoErro.Limpar();
    m_ultimoErro.SetErro(E_UNEXPECTED, 0);
    return E_UNEXPECTED;
}

long CQHAcesso::LeNaturezaOperacao(uint32_t filial, uint32_t data, const std::string& codigo,
                                   CQHDadosNaturezaOperacao* natureza) {
    _REG_QH_FILTRO_NATUREZA_OPERACAOPS filtro;
    // Zeroing first pads short codes: 4 characters leave the other 18 bytes zero.
    std::memset(&filtro, 0, sizeof(filtro));
    filtro.PonteiroFilial = filial;
    if (data == 0) {
        CQHDataEx hoje;
        hoje.SetDataHoraAtual();
        data = hoje.GetData();
    }
    filtro.Data = data;
    // All 22 bytes may hold text: the field carries no terminator of its own.
    std::memcpy(
        filtro.CodigoCFOP, codigo.data(),
        codigo.size() < sizeof(filtro.CodigoCFOP) ? codigo.size() : sizeof(filtro.CodigoCFOP));
    return LeNaturezaOperacao(&filtro, natureza);
}

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                        \
    long CQHAcesso::Nome(QH_PARAMETROS(__VA_ARGS__)) {                             \
        if (!m_backEnd) return SemBackEnd();                                       \
        return Status(m_backEnd->Nome(QH_ARGUMENTOS(__VA_ARGS__), &m_ultimoErro)); \
    }
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
