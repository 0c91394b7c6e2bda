// CQHAcessoServidorLocal: the ERP's report generator, run in this process
// through the session's integration object, and the data reports, run by the
// report server object for the session.

#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/fiscais/ServidorRelatorios.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"
#include "vbservidor/logica/ServidorIntegracao.h"

namespace {

// A call on the ERP connection: done, or its error record.
template <class F>
int Gerador(CQHAcessoServidorLocal* acesso, CQHDadosErro* erro, F&& chamada) {
    // Callers may pass no erro, but the connection is handed a record to write its error to, so a
    // local one takes its place and is dropped at the end.
    CQHDadosErro erroLocal;
    CQHDadosErro* destino = erro != nullptr ? erro : &erroLocal;
    acessolocal::LimpaErro(destino);
    CServidorIntegracao* integracao = acesso->GetServidorIntegracao(destino);
    // GetServidorIntegracao was given destino, so a session without an integration object returns
    // 0 with nothing added here.
    if (integracao == nullptr) return 0;
    // The connection reports into destino by itself, so unlike the report path below no status is
    // turned into an error here; its answer is only reduced to 1 or 0.
    return chamada(integracao->GetConexaoVelmo(), destino) ? 1 : 0;
}

}  // namespace

int CQHAcessoServidorLocal::InicializaGerador(CQHVQDadosInicializaGerador* dados,
                                              CQHDadosErro* erro) {
    // Must come before Gerador, because the lambda dereferences dados.
    if (dados == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Gerador);
    return Gerador(this, erro, [&](CConexaoVelmo* c, CQHDadosErro* e) {
        return c->InicializaGerador(e, *dados);
    });
}

// The connection fills the caller's record directly. Nothing is cleared here beforehand, so the
// contents count only when the result is 1.
int CQHAcessoServidorLocal::GetConfiguracaoGerador(CQHVQDadosConfiguracaoGerador* configuracao,
                                                   CQHDadosErro* erro) {
    if (configuracao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Gerador);
    return Gerador(this, erro, [&](CConexaoVelmo* c, CQHDadosErro* e) {
        return c->ConfigGerador(e, configuracao);
    });
}

// As with the configuration, valor is written by the connection and means something only when the
// result is 1.
int CQHAcessoServidorLocal::GetCampoEscolhidoGerador(uint16_t campo, uint16_t* valor,
                                                     CQHDadosErro* erro) {
    if (valor == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Gerador);
    return Gerador(this, erro, [&](CConexaoVelmo* c, CQHDadosErro* e) {
        return c->CampoEscolhidoGerador(e, campo, valor);
    });
}

int CQHAcessoServidorLocal::ExecutaComandoGerador(uint32_t comando, CQHDadosErro* erro) {
    return Gerador(this, erro, [&](CConexaoVelmo* c, CQHDadosErro* e) {
        return c->ExecutaComandoGerador(e, comando);
    });
}

int CQHAcessoServidorLocal::AdicionaStringGerador(const std::string& texto, int opcao,
                                                  CQHDadosErro* erro) {
    // The width is the size of the block the generator receives; never 0,
    // which would send the text's own length.
    const uint32_t largura = opcao > 0 ? static_cast<uint32_t>(opcao) : 1;
    // An opcao of 40 goes out as a width of 40; 0 and -3 both go out as 1. The test for a positive
    // value comes before the cast, which would turn -3 into a huge unsigned number.
    return Gerador(this, erro, [&](CConexaoVelmo* c, CQHDadosErro* e) {
        return c->AdicionaStringGerador(e, texto, largura);
    });
}

int CQHAcessoServidorLocal::AdicionaDetalheGerador(CQHVQDadosAdicionaDetalheGerador* detalhe,
                                                   CQHDadosErro* erro) {
    if (detalhe == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Gerador);
    return Gerador(this, erro, [&](CConexaoVelmo* c, CQHDadosErro* e) {
        return c->AdicionaDetalheGerador(e, *detalhe);
    });
}

namespace {

// One data report for the session of this back end: the report's own
// connection reaches this back end in process.
template <class F>
int Relatorio(CQHAcessoServidorLocal* acesso, const void* filtro, CQHDadosErro* erro, F&& executa) {
    // The lambdas of the macro below call filtro->GetDados(), so the null test has to happen
    // before executa runs.
    if (filtro == nullptr)
        return CQHAcessoBase::Falha(erro, E_INVALIDARG, EServidorAcesso::Relatorios);
    acessolocal::LimpaErro(erro);
    // Declared before servidor and kept to the end of the function: it names this back end as the
    // current one while the report opens its connection and runs, and it is destroyed after
    // servidor. Moving it into an inner scope would leave the report without it.
    CQHAcessoEncaminhado::CChamadaAtual atual(acesso);
    CServidorRelatorios servidor;
    long status =
        servidor.Inicializa(acesso->GetEmpresa(), acesso->GetUsuario(), acesso->GetNumeroSessao());
    // The report runs only on an initialized object. A failed Inicializa keeps its status and
    // takes the failure branch below.
    if (status >= 0) status = executa(servidor);
    if (status < 0) {
        CQHAcessoBase::Falha(erro, status, EServidorAcesso::Relatorios);
        // Comes after Falha because both write the same record and the refusal's own message must
        // be the one that stays. The tests read 865 here for a user without the report's right and
        // 867 for a file name with a path.
        if (erro != nullptr && servidor.GetMensagemRecusa() != 0)
            erro->SetCodigoErro(servidor.GetMensagemRecusa());
        return 0;
    }
    // No data is an answer, not a failure of the call: the facade reads it.
    if (erro != nullptr && status != 0)
        erro->SetErro(static_cast<int32_t>(status),
                      static_cast<uint32_t>(EServidorAcesso::Relatorios));
    // A positive status also returns 1. In the test a period without coupons takes this way and
    // comes out of the till's facade as 99.
    return 1;
}

}  // namespace

// Nome is pasted into both method names, so EmiteRelatorioMapaResumo calls RelatorioMapaResumo. A
// new report needs a declaration in the class and a method with the same ending in
// CServidorRelatorios. The filter is read inside the lambda, after Relatorio has tested it for
// null.
#define QH_RELATORIO(Nome, Filtro)                                                       \
    int CQHAcessoServidorLocal::EmiteRelatorio##Nome(                                    \
        const std::string& texto1, const std::string& texto2, const std::string& texto3, \
        Filtro* filtro, CQHDadosErro* erro) {                                            \
        return Relatorio(this, filtro, erro, [&](CServidorRelatorios& s) {               \
            return s.Relatorio##Nome(texto1, texto2, texto3, filtro->GetDados());        \
        });                                                                              \
    }
// PagamentosPorCupom reuses the filter type of CuponsEmitidos, so a change to that filter touches
// two reports; the other reports have a type of their own.
QH_RELATORIO(CuponsEmitidos, CQHDadosFiltroRelCuponsEmitidos)
QH_RELATORIO(MapaResumo, CQHDadosFiltroRelMapaResumo)
QH_RELATORIO(LogCOO, CQHDadosFiltroRelLogCOO)
QH_RELATORIO(Totalizadores, CQHDadosFiltroRelTotalizadores)
QH_RELATORIO(TrocaOperador, CQHDadosFiltroRelTrocaOperador)
QH_RELATORIO(TotalizadoresAliquotas, CQHDadosFiltroRelTotalizadoresAliquotas)
QH_RELATORIO(TotalVendas, CQHDadosFiltroRelTotalVendas)
QH_RELATORIO(TransacoesTEF, CQHDadosFiltroRelTransacoesTEF)
QH_RELATORIO(PagamentosPorCupom, CQHDadosFiltroRelCuponsEmitidos)
#undef QH_RELATORIO
