/*
 * Answers part of the local back end's operations by calling server objects inside this process.
 * Each call turns the caller's objects into plain records or arrays, passes them to an object of
 * m_servidores, and turns the status into the facade's answer. Copies made for a call are freed
 * here once the object returns. Version and conversion calls take the company from their argument,
 * so they use a master object that needs no initialising, while the writes fetch theirs through
 * Servidor, which leaves the reason in erro when there is none.
 */
#include "vbnucleo/local/QHAcessoLocal.h"

#include <vector>

#include "vbnucleo/local/QHAcessoLocalPadroes.h"

namespace {

// The master object's conversion entry, once the object offers one; until
// then the local base answers that it cannot convert.
template <class M>
long FazConversaoMestre(M* mestre, const _REG_QH_INICIALIZAPS& inicializa) {
    // The test depends on M, so the branch not taken is never instantiated. With the concrete
    // class written here instead of a template parameter, a missing FazConversao would stop the
    // build.
    if constexpr (requires { mestre->FazConversao(inicializa); }) {
        return mestre->FazConversao(inicializa);
    } else {
        (void)mestre;
        (void)inicializa;
        return E_NOTIMPL;
    }
}

}  // namespace

// The flag goes in at construction, before an operation can fetch an object from the set.
CQHAcessoLocal::CQHAcessoLocal(bool baseLocal) { m_servidores.SetBaseLocal(baseLocal); }

// Runs while m_servidores still exists, since members are destroyed after this body. Virtual calls
// on this object from here reach this class's versions, no longer a subclass's.
CQHAcessoLocal::~CQHAcessoLocal() { Finaliza(); }

long CQHAcessoLocal::OnInicializa() {
    const long status = m_servidores.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    return status < 0 ? status : 0;
}

// Reads the company, then the user that entrada points to, through this object's own operations,
// and builds the answer from both. If either read gives 0 the call ends with 0 and saida is
// untouched.
int CQHAcessoLocal::GetRazaoSocial(CQHDadosInicializacaoIn* entrada,
                                   CQHDadosInicializacaoOut* saida, CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CQHDadosEmpresa empresa;
    if (LeEmpresa(&empresa, erro) == 0) return 0;
    CQHDadosUsuario usuario;
    if (LeUsuario(entrada->GetPonteiroUsuario(), &usuario, erro) == 0) return 0;

    // Written only now, and field by field: what the caller put in the other
    // fields (the session among them) stays.
    CQHDadosTiposRevevuvo tipos;
    // t refers to the record inside tipos, so the assignments below fill tipos itself; they must
    // all come before tipos is handed to saida.
    _REG_QH_TIPOS_REVEVUVOPS& t = tipos.GetDados();
    t.PossuiVelmoContabil = empresa.GetPossuiVelmoContabil();
    t.PossuiVelmoFiscal = empresa.GetPossuiVelmoFiscal();
    t.PossuiVelmoGerenciador = empresa.GetPossuiVelmoGerenciador();
    t.PossuiVelmoFinanceiro = empresa.GetPossuiVelmoFinanceiro();
    t.PossuiVelmoEstoque = empresa.GetPossuiVelmoEstoque();
    t.PossuiVelmoComercial = empresa.GetPossuiVelmoComercial();
    t.PossuiVelmoECF = empresa.GetPossuiVelmoECF();
    t.PossuiVelmoProducao = empresa.GetPossuiVelmoProducao();
    t.PossuiVelmoManuvel = empresa.GetPossuiVelmoManuvel();
    t.PossuiNfEletronica = empresa.GetPossuiNfEletronica();
    t.PossuiNFEletronica_Servico = empresa.GetPossuiNFEletronica_Servico();
    t.PossuiConectorNFe = empresa.GetPossuiConectorNFe();
    t.PossuiNFeZV = empresa.GetPossuiNFeZV();
    saida->SetTiposRevevuvo(tipos);
    // The text setters keep at most the field's size less one: 149 and 17.
    saida->SetRazaoSocial(empresa.GetRazaoSocial());
    saida->SetNomeUsuario(usuario.GetApelido());
    saida->SetVersaoAtual(empresa.GetVersaoVelmo());
    saida->SetSupervisor(usuario.GetUsuarioSupervisor());
    // Set to 1 whatever the company and user records say.
    saida->SetTestarEnter(1);
    return 1;
}

int CQHAcessoLocal::LeVersao(const CQHDadosInicializa& dadosInicializa, CQHDadosInfVersao* versao,
                             CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    versao->Limpar();
    // The company comes with the call: the object need not be initialised.
    CServidorMestre* mestre = m_servidores.GetServidorMestreSemInicializa();
    auto inicializa = acessolocal::Zerado<_REG_QH_INICIALIZAPS>();
    dadosInicializa.CopiarPara(&inicializa);
    auto resposta = acessolocal::Zerado<_REG_QH_INF_VERSAOPS>();
    const long status = mestre->LeVersao(inicializa, &resposta);
    // A negative status skips the copy, so the caller is left with the record cleared by Limpar
    // above, not with old version data.
    if (status >= 0) versao->CopiarDe(&resposta);
    return acessolocal::Resposta(status, erro, QH_CODIGO_FALHA(LeVersao));
}

// Like LeVersao, works from the company in the call and not from the one this object was
// initialised with.
int CQHAcessoLocal::FazConversao(const CQHDadosInicializa& dadosInicializa, CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorMestre* mestre = m_servidores.GetServidorMestreSemInicializa();
    auto inicializa = acessolocal::Zerado<_REG_QH_INICIALIZAPS>();
    dadosInicializa.CopiarPara(&inicializa);
    return acessolocal::Resposta(FazConversaoMestre(mestre, inicializa), erro,
                                 QH_CODIGO_FALHA(FazConversao));
}

int CQHAcessoLocal::ExecutaCheck(const _REG_QH_FILTRO_CHECKPS& filtro,
                                 T_Lista<CQHDadosTipoMensagem>* mensagens, CQHDadosErro* erro) {
    // Exactly the lines the check returned, in their order, texts included.
    return Lista<CServidorMestre>(
        QH_CODIGO_FALHA(ExecutaCheck), EPadraoLocal::Lista, mensagens, erro,
        [&](CServidorMestre* s, auto* l) { return s->ExecutaCheck(filtro, l); });
}

int CQHAcessoLocal::GravaCupomFiscal(CQHDadosCupom* cupom, CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorCupomFiscal* servidor = Servidor<CServidorCupomFiscal>(erro);
    if (servidor == nullptr) return 0;
    // A coupon never written goes out at position zero, whatever its date.
    auto posicao = acessolocal::Zerado<_REG_QH_POSICAO_CUPOMPS>();
    // Date and position travel together or not at all: a coupon at position 40 sends 40 and its
    // emission date, one at position 0 sends both fields as zero.
    if (cupom->GetPosicao() != 0) {
        posicao.DataPosicao = cupom->GetDataEmissao();
        posicao.Posicao = cupom->GetPosicao();
    }
    auto dados = acessolocal::Zerado<_REG_QH_CUPOMPS>();
    cupom->CopiarPara(&dados);
    auto gravada = acessolocal::Zerado<_REG_QH_POSICAO_CUPOMPS>();
    const long status = servidor->Grava(posicao, dados, &gravada);
    // dados may own blocks made by CopiarPara. They are released before the status is looked at,
    // so a failed write frees them too; nothing may use dados after this.
    CQHDadosCupom::LiberaCopia(dados);
    // The position written is not handed back: the caller's coupon keeps its own.
    return acessolocal::Resposta(status, erro, QH_CODIGO_FALHA(GravaCupomFiscal));
}

int CQHAcessoLocal::MovimentaSaldoEstoque(T_Lista<CQHDadosMovimentacaoEstoque>* movimentos,
                                          uint32_t opcoes, CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorConexaoVelmo* servidor = Servidor<CServidorConexaoVelmo>(erro);
    if (servidor == nullptr) return 0;
    // Tested after the object is fetched: an empty list answers 1 without a call, but still
    // answers 0 when the object cannot be had.
    if (movimentos->GetQuantidade() == 0) return 1;
    uint32_t quantidade = 0;
    _REG_QH_MOVIMENTACAO_ESTOQUEPS* array = nullptr;
    movimentos->CopiarPara(&quantidade, &array);
    const long status = servidor->MovimentaSaldoEstoque(quantidade, array, opcoes);
    // The array belongs to this method, and the count from CopiarPara must go back with it.
    // Releasing it here covers success and failure alike.
    T_Lista<CQHDadosMovimentacaoEstoque>::LiberaArray(array, quantidade);
    return acessolocal::Resposta(status, erro, QH_CODIGO_FALHA(MovimentaSaldoEstoque));
}

int CQHAcessoLocal::GravaListaRetiradaCheque(T_Lista<CQHDadosChequeRecebido>* lista,
                                             CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorCupomFiscal* servidor = Servidor<CServidorCupomFiscal>(erro);
    if (servidor == nullptr) return 0;
    if (lista->GetQuantidade() == 0) return 1;
    uint32_t quantidade = 0;
    _REG_QH_CHEQUE_RECEBIDOPS* cheques = nullptr;
    lista->CopiarPara(&quantidade, &cheques);
    // The object fills one position per cheque; nobody here reads them.
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes(quantidade,
                                                  acessolocal::Zerado<_REG_QH_POSICAO_CUPOMPS>());
    // The object writes through posicoes.data(), so the vector must hold quantidade elements
    // before the call. No mark is set on the caller's cheques here, unlike in the
    // CQHAcessoLocalCentral method of the same name.
    const long status = servidor->GravaListaRetiradaCheque(quantidade, cheques, posicoes.data());
    T_Lista<CQHDadosChequeRecebido>::LiberaArray(cheques, quantidade);
    return acessolocal::Resposta(status, erro, QH_CODIGO_FALHA(GravaListaRetiradaCheque));
}
