/*
 * Runs the operations of the access contract against a local base and checks status, error and
 * output. A map from operation number to call, expanded from the operations table with zeroed
 * filler arguments, lets one test walk the whole contract, while another checks the route table
 * behind it. The remaining tests take single rules: list handling, clearing of outputs, failure
 * codes and the order of the first calls. Several of them delete a data file to make the base
 * fail; server objects are made when needed, so the deletion has to come before the call under
 * test.
 */
#include "vbnucleo/local/QHAcessoLocal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/AcessoLocalTeste.h"
#include "vbnucleo/local/RotasAcessoLocal.h"
#include "vbnucleo/servidor/FabricaCheck.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/ServidorMapaResumo.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

constexpr long kNaoImplementado = static_cast<int32_t>(0x80004001u);

// False for a type that is declared but not defined at this point, since sizeof does not compile
// for it. Including the definition moves that type to the normal branch of Argumento.
template <class T>
concept Completo = requires {
    sizeof(T);
};

// A filler argument for any parameter: zero numbers, and for every record,
// list or struct a zeroed object of its own (raw zero bytes for a struct
// that is only declared here).
template <class T>
T Argumento() {
    // References and pointers need an object that outlives this call, so they are served from
    // static storage; a plain value can be made on the spot.
    if constexpr (std::is_reference_v<T> || std::is_pointer_v<T>) {
        using X = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<T>>>;
        X* objeto = nullptr;
        if constexpr (Completo<X>) {
            // Kept for the whole run, one for each parameter type: what an operation writes here
            // is still there for the next call, and two parameters of the same type share the
            // object.
            static X valor{};
            objeto = &valor;
        } else {
            // The size of X is unknown here, so 8192 aligned zero bytes take its place; X has to
            // fit in them.
            alignas(16) static unsigned char bytes[8192] = {};
            objeto = reinterpret_cast<X*>(bytes);
        }
        if constexpr (std::is_pointer_v<T>) {
            return objeto;
        } else {
            return *objeto;
        }
    } else {
        return T{};
    }
}

// Runs an operation of the facade with filler arguments, by its number.
using Chamada = long (*)(CQHAcesso&);
// Built once from the operations table, so an operation added there gets its entry without a
// change here. The lambdas capture nothing, which lets them turn into plain function pointers.
const std::map<EOperacaoAcesso, Chamada>& Chamadas() {
    static const std::map<EOperacaoAcesso, Chamada> chamadas = {
#define QH_PP_ARGUMENTO(d, t, n) Argumento<t>()
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    {OperacaoAcesso_##Nome,                                 \
     [](CQHAcesso& f) { return f.Nome(QH_PP_MAPA_V(QH_PP_ARGUMENTO, __VA_ARGS__)); }},
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
#undef QH_PP_ARGUMENTO
    };
    return chamadas;
}

// True when M has a FazConversao that takes the start-up data. The conversion test uses it to
// choose its expectation at compile time.
template <class M>
constexpr bool TemFazConversao = requires(M m, _REG_QH_INICIALIZAPS i) {
    m.FazConversao(i);
};

class CQHAcessoLocalTest : public AcessoLocalTeste {};

TEST(CQHAcessoLocalRotas, EveryOfferedOperationHasOneRouteToItsOwnServer) {
    std::set<EOperacaoAcesso> vistas;
    for (const RotaAcessoLocal& rota : kRotasAcessoLocal) {
        const OperacaoAcesso& op = kOperacoesAcesso[rota.operacao];
        SCOPED_TRACE(std::string(op.nome));
        EXPECT_TRUE(vistas.insert(rota.operacao).second) << "routed twice";
        EXPECT_EQ(op.avisoLocal, 0u) << "routed, but a warning of the local base";
        EXPECT_EQ(rota.servidor, op.servidor);
        EXPECT_FALSE(rota.metodo.empty());
        const bool excecao = rota.operacao == OperacaoAcesso_BuscaPonteirosEmissorECF ||
                             rota.operacao == OperacaoAcesso_LePonteirosMapaResumo;
        // The failure code is normally the server's own number, such as 1152 for the ERP
        // master-data object; the two operations named above report 1157 instead.
        EXPECT_EQ(rota.codigoFalha, excecao ? 1157u : static_cast<uint32_t>(rota.servidor));
    }
    EXPECT_EQ(vistas.size(), 77u);
    int proprias = 0;
    for (const RotaAcessoLocal& rota : kRotasAcessoLocal) {
        proprias += rota.padrao == EPadraoLocal::Propria;
    }
    EXPECT_EQ(proprias, 8);
}

// Every operation of the contract through the facade in local mode on a base
// whose files cannot be opened: the not-offered ones warn, the count-0
// shortcuts answer at once, every other reports its server object's failure.
TEST_F(CQHAcessoLocalTest, EveryOperationAnswersByItsClassOnABaseThatCannotOpen) {
    // Removed before a server object is made; without the version file the base cannot open and
    // the fetch fails.
    std::filesystem::remove(Replicado("QHVERSAO.DAT"));
    CQHBufferDados& fachada = Fachada();
    for (int i = 0; i < QuantidadeOperacoesAcesso; ++i) {
        const auto operacao = static_cast<EOperacaoAcesso>(i);
        const OperacaoAcesso& op = kOperacoesAcesso[i];
        SCOPED_TRACE(std::string(op.nome));
        const long status = Chamadas().at(operacao)(fachada);
        const CQHDadosErro& erro = *fachada.GetUltimoErro();
        // Has to come before the general warning branch: login carries a local warning too, but
        // answers the not-implemented status where the others answer 0.
        if (operacao == OperacaoAcesso_FazLogin) {
            EXPECT_EQ(status, kNaoImplementado);
            EXPECT_EQ(erro.GetCodigoErro(), op.avisoLocal);
        } else if (op.avisoLocal != 0) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(erro.GetCodigoErro(), op.avisoLocal);
            EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kAviso);
        } else if (operacao == OperacaoAcesso_LePonteirosTrocaOperador ||
                   operacao == OperacaoAcesso_LePonteirosCupomFiscal ||
                   operacao == OperacaoAcesso_LeLoteCupomFiscal) {
            // Status 0 on a base that cannot open shows that these answer a count of 0 before the
            // server object is fetched. LePonteirosEmissorECF falls in the last branch because it
            // fetches first.
            EXPECT_EQ(status, 0);
            EXPECT_EQ(erro.GetHr(), 0);
            EXPECT_EQ(erro.GetCodigoServidor(), 0u);
        } else if (operacao == OperacaoAcesso_FazConversao) {
            EXPECT_LT(status, 0);
            EXPECT_EQ(erro.GetCodigoServidor(), 1151u);
        } else {
            EXPECT_LT(status, 0);
            EXPECT_EQ(erro.GetHr(), status);
            // A missing object reports its own code, even where a failed call
            // of the same operation would report 1157.
            EXPECT_EQ(erro.GetCodigoServidor(), static_cast<uint32_t>(op.servidor));
            EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kAviso);
            EXPECT_EQ(erro.GetCodigoErro(), 0u);
        }
    }
}

TEST_F(CQHAcessoLocalTest, ListPatternsOnFailureEmptyKeepOrAppend) {
    std::filesystem::remove(Replicado("QHVERSAO.DAT"));
    CQHBufferDados& fachada = Fachada();
    CQHDadosAtalho atalho;
    CQHDadosControleEmissorECF controle;
    CQHDadosTrocaOperador troca;

    // L: emptied before the object is fetched.
    T_Lista<CQHDadosAtalho> atalhos;
    atalhos.Adiciona(atalho);
    EXPECT_LT(fachada.BuscaAtalhos(0, &atalhos), 0);
    EXPECT_EQ(atalhos.GetQuantidade(), 0);

    // LR: untouched unless something is found.
    T_Lista<CQHDadosControleEmissorECF> log;
    log.Adiciona(controle);
    EXPECT_LT(fachada.BuscaLogCOO(_REG_QH_FILTRO_LOG_COOPS{}, &log), 0);
    EXPECT_EQ(log.GetQuantidade(), 1);

    // LA: what the list held stays.
    T_Lista<CQHDadosTrocaOperador> trocas;
    trocas.Adiciona(troca);
    EXPECT_LT(fachada.BuscaTrocaOperador(_REG_QH_FILTRO_TROCA_OPERADORPS{}, &trocas), 0);
    EXPECT_EQ(trocas.GetQuantidade(), 1);
}

TEST_F(CQHAcessoLocalTest, ListPatternsOnSuccessWithoutResults) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosAtalho atalho;
    CQHDadosControleEmissorECF controle;

    T_Lista<CQHDadosAtalho> atalhos;
    atalhos.Adiciona(atalho);
    EXPECT_EQ(fachada.BuscaAtalhos(65000, &atalhos), 0);
    EXPECT_EQ(atalhos.GetQuantidade(), 0);

    _REG_QH_FILTRO_LOG_COOPS filtro{};
    // Seven characters without a terminator are enough, as the rest of the zeroed filter ends the
    // text.
    std::memcpy(&filtro, "NINGUEM", 7);
    T_Lista<CQHDadosControleEmissorECF> log;
    log.Adiciona(controle);
    EXPECT_EQ(fachada.BuscaLogCOO(filtro, &log), 0);
    EXPECT_EQ(log.GetQuantidade(), 1);
}

TEST_F(CQHAcessoLocalTest, FailedMasterReadCarriesStatusAndServerCodeWithKindZero) {
    CQHBufferDados& fachada = Fachada();
    // Removes the master file and leaves the version file, so the failure comes from reading the
    // master and not from the version file.
    std::filesystem::remove(Replicado("QHMESTRE.DAT"));
    CQHDadosMestre mestre;
    mestre.SetLimiteDesconto(CupomTeste::Moeda(5));
    const long status = fachada.LeMestre(&mestre);
    ASSERT_LT(status, 0);
    const CQHDadosErro& erro = *fachada.GetUltimoErro();
    EXPECT_EQ(erro.GetHr(), status);
    EXPECT_EQ(erro.GetCodigoServidor(), 1151u);
    EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kAviso);
    EXPECT_EQ(erro.GetCodigoErro(), 0u);
    EXPECT_EQ(erro.GetCampoErro(), 0u);
    // The output was cleared before the call.
    EXPECT_EQ(mestre.GetLimiteDesconto().int64, 0);
}

TEST_F(CQHAcessoLocalTest, MasterRecordIsReadFromTheBase) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosMestre mestre;
    ASSERT_EQ(fachada.LeMestre(&mestre), 0);
    EXPECT_EQ(fachada.GetUltimoErro()->GetHr(), 0);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 0u);
    CQHDadosVersao versao;
    EXPECT_EQ(fachada.LeVersaoSistema(&versao), 0);
    EXPECT_EQ(versao.GetDados().VersaoECF, kVersaoBaseDados);
}

// Every module starts with the version check: the master object it made
// without a start must still serve the master operations afterwards.
TEST_F(CQHAcessoLocalTest, VersionCheckFirstLeavesTheMasterUsable) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosInfVersao versao;
    ASSERT_EQ(fachada.LeVersao(Inicializacao(), &versao), 0);
    EXPECT_EQ(versao.GetVersaoBaseDados(), kVersaoBaseDados);
    EXPECT_EQ(versao.GetNecessitaConversao(), 0);
    CQHDadosMestre mestre;
    EXPECT_EQ(fachada.LeMestre(&mestre), 0);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 0u);
    // And the started object serves the next version check.
    EXPECT_EQ(fachada.LeVersao(Inicializacao(), &versao), 0);
}

TEST_F(CQHAcessoLocalTest, ConversionIsReportedNotOfferedUntilTheMasterHasIt) {
    CQHBufferDados& fachada = Fachada();
    const long status = fachada.FazConversao(Inicializacao());
    // Decided at compile time: a master without FazConversao must answer the not-implemented
    // status, one that has it must not. On failure both name the master, 1151.
    if constexpr (TemFazConversao<CServidorMestre>) {
        // Forwarded: whatever the conversion answers, a failure names the master.
        EXPECT_NE(status, kNaoImplementado);
        if (status < 0) {
            EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1151u);
        }
    } else {
        EXPECT_EQ(status, kNaoImplementado);
        EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1151u);
    }
}

TEST_F(CQHAcessoLocalTest, EmptyListsAnswerAtOnceButStillMakeTheirObject) {
    CQHBufferDados& fachada = Fachada();
    T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
    EXPECT_EQ(fachada.MovimentaSaldoEstoque(&movimentos, kFilial), 0);
    T_Lista<CQHDadosChequeRecebido> cheques;
    EXPECT_EQ(fachada.GravaListaRetiradaCheque(&cheques), 0);

    // With a base that cannot open, the same calls show that they fetched.
    std::filesystem::remove(Replicado("QHVERSAO.DAT"));
    // A second facade is needed: the first fetched its server objects while the base was intact,
    // so its calls would not show the missing file.
    CQHBufferDados& outra = Fachada();
    EXPECT_LT(outra.MovimentaSaldoEstoque(&movimentos, kFilial), 0);
    EXPECT_EQ(outra.GetUltimoErro()->GetCodigoServidor(), 1152u);
    EXPECT_LT(outra.GravaListaRetiradaCheque(&cheques), 0);
    EXPECT_EQ(outra.GetUltimoErro()->GetCodigoServidor(), 1153u);
}

TEST_F(CQHAcessoLocalTest, StockMovementsReachTheErpMasterDataObject) {
    CQHBufferDados& fachada = Fachada();
    T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
    // One blank movement avoids the empty-list shortcut, so the call goes on to the server.
    // Whether a blank movement is accepted is left open; a failure has to name 1152.
    movimentos.Adiciona(CQHDadosMovimentacaoEstoque());
    const long status = fachada.MovimentaSaldoEstoque(&movimentos, kFilial);
    if (status < 0) {
        EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1152u);
    }
}

TEST_F(CQHAcessoLocalTest, FailedPrinterPositionSearchReports1157) {
    CQHBufferDados& fachada = Fachada();
    _REG_QH_PONTEIROSPS ponteiros{};
    // Junk in the count shows that the method resets the structure itself: it must read 0 after a
    // failure. The pointer stays null, as the method overwrites it without releasing anything.
    ponteiros.Quantidade = 7;
    alignas(16) unsigned char filtro[256] = {};
    const long status = fachada.BuscaPonteirosEmissorECF(
        *reinterpret_cast<const _REG_QH_FILTRO_EMISSOR_ECFPS*>(filtro), &ponteiros);
    if (status < 0) {
        EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1157u);
        EXPECT_EQ(ponteiros.Quantidade, 0u);
    }
    LiberaLista(&ponteiros);
}

// A server program's back end works on the company's data folder.
TEST_F(CQHAcessoLocalTest, BackEndMadeForTheCompanyFolderWritesThere) {
    // false asks for the company folder instead of the local base; Inicializa has to follow before
    // an operation is called.
    CQHAcessoLocal central(false);
    ASSERT_EQ(central.Inicializa(kEmpresa, kUsuario, 1), 0);
    CQHDadosCupom cupom = Cupom(700);
    CQHDadosErro erro;
    ASSERT_EQ(central.GravaCupomFiscal(&cupom, &erro), 1) << erro.GetHr();
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia)), 1u);
    // Finding the file in the company folder is not enough: the local copy has to be absent, or
    // the write went to both places.
    EXPECT_FALSE(Existe(ArquivoDia("QHCXCF", kDia, true)));
    EXPECT_FALSE(central.GetServidores().GetBaseLocal());
}

TEST_F(CQHAcessoLocalTest, FailedReadsClearTheirOutputButTheStockControlRecord) {
    std::filesystem::remove(Replicado("QHVERSAO.DAT"));
    CQHBufferDados& fachada = Fachada();
    CQHDadosCtrlEstoque controle;
    // The 9 has to survive the failure, because LeCtrlEstoque skips the clearing that sets the 3
    // below back to 0.
    controle.GetDados().PonteiroFilial = 9;
    ASSERT_LT(fachada.LeCtrlEstoque(kFilial, &controle), 0);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1152u);
    EXPECT_EQ(controle.GetDados().PonteiroFilial, 9u);

    CQHDadosUnidadeMedida unidade;
    unidade.SetCasasDecimais(3);
    ASSERT_LT(fachada.LeUnidadeMedida(1, &unidade), 0);
    EXPECT_EQ(unidade.GetCasasDecimais(), 0);
}

TEST_F(CQHAcessoLocalTest, PositionReadsWithCountZeroAnswerAtOnce) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosEmissorECF emissor;
    T_Lista<CQHDadosEmissorECF> emissores;
    emissores.Adiciona(emissor);
    // A null array is accepted because a count of 0 means it is not read. The leftover entry still
    // goes: the list is emptied even though nothing is asked for.
    EXPECT_EQ(fachada.LePonteirosEmissorECF(0, nullptr, &emissores, 0), 0);
    EXPECT_EQ(emissores.GetQuantidade(), 0);
    T_Lista<CQHDadosTrocaOperador> trocas;
    trocas.Adiciona(CQHDadosTrocaOperador());
    EXPECT_EQ(fachada.LePonteirosTrocaOperador(0, nullptr, &trocas, 0), 0);
    EXPECT_EQ(trocas.GetQuantidade(), 0);
}

}  // namespace
