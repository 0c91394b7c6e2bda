/*
 * Checks how the local base answers operations it does not offer, driving them by name through a
 * table generated from OperacoesAcesso.def. CQHAcessoLocalSimples supplies stubs for the offered
 * operations, and Chamadas maps each name to a call with filler arguments. The expected names and
 * message numbers are written out by hand in kNaoOferecidas, so a change in the definition rows
 * shows as a difference. FazLogin and the monitoring search have tests of their own because their
 * bodies are hand-written. The last test covers the error record built by CQHAcessoBase::Falha.
 */
#include "vbnucleo/acesso/QHAcessoLocalBase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/CodigosErroArquivo.h"
#include "vbnucleo/registros/QHDadosErro.h"

namespace {

// The local back end's offered operations are not under test: they answer 1.
class CQHAcessoLocalSimples : public CQHAcessoLocalBase {
public:
// The complement of the rows CQHAcessoLocalBase overrides: a row with AvisoLocal 0 gets its stub
// here, the others are already answered there. Together they leave no operation pure, so the class
// can be instantiated.
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    QH_PP_SE(QH_PP_EH_ZERO(AvisoLocal))                     \
    (int Nome(QH_TIPOS(__VA_ARGS__), CQHDadosErro*) override { return 1; })
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

protected:
    long OnInicializa() override { return 0; }
};

// Holds only where T's definition is visible: sizeof on an incomplete type makes the requirement
// false instead of breaking the build. A type must not be incomplete at one use and complete at a
// later one, because the answer may not change within the program.
template <class T>
concept Completo = requires {
    sizeof(T);
};

// An argument for any parameter: zero values, null pointers, and for a struct
// passed by reference a zeroed object (raw zero bytes for a struct not laid
// out yet, which no not-offered operation reads).
template <class T>
T Argumento() {
    if constexpr (std::is_reference_v<T>) {
        using X = std::remove_cvref_t<T>;
        if constexpr (Completo<X>) {
            // Static, so the returned reference outlives the call. The object is shared by later
            // calls for the same T, so anything an operation wrote into it would still be there
            // for the next.
            static X valor{};
            return valor;
        } else {
            // A reference to an incomplete type can be formed without knowing its size, so raw
            // bytes are enough as long as nobody reads through it.
            alignas(16) static unsigned char bytes[8192] = {};
            return *reinterpret_cast<X*>(bytes);
        }
    } else if constexpr (std::is_pointer_v<T>) {
        // Operations run through the table must therefore cope with null outputs; the monitoring
        // search, for one, tests its list before emptying it.
        return nullptr;
    } else {
        return T{};
    }
}

// Runs an operation on a back end with filler arguments, by name.
using Chamada = int (*)(CQHAcessoBase&, CQHDadosErro*);
// The lambdas capture nothing and so convert to plain function pointers. Each calls through the
// CQHAcessoBase reference, so virtual dispatch decides between the warning and the stub.
const std::map<std::string, Chamada>& Chamadas() {
    static const std::map<std::string, Chamada> chamadas = {
#define QH_PP_ARGUMENTO(d, t, n) Argumento<t>()
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)            \
    {#Nome, [](CQHAcessoBase& b, CQHDadosErro* e) {                    \
         return b.Nome(QH_PP_MAPA_V(QH_PP_ARGUMENTO, __VA_ARGS__), e); \
     }},
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
#undef QH_PP_ARGUMENTO
    };
    return chamadas;
}

// The operations the local base does not offer and their messages, in the
// order of the back-end contract.
const std::vector<std::pair<std::string, uint32_t>> kNaoOferecidas = {
    {"GetListaEmpresas", 304},
    {"FazLogin", 305},
    {"AtualizarBaseDados", 307},
    {"GetLogoFilial", 518},
    {"GravaPermissaoUsuario", 519},
    {"GetFornecedor", 338},
    {"BuscaProdutoServicoPorCategoria", 516},
    {"BuscaSaldoLoteEstoque", 349},
    {"BuscaLoteEstoque", 515},
    {"AtualizaSaldoEstoque", 324},
    {"BuscaSaldoEstoquePeriodo", 336},
    {"LeNaturezaOperacao", 520},
    {"GravaMestre", 309},
    {"GravaMestreFilial", 311},
    {"AtualizaDataSincronizacao", 339},
    {"BuscaMonitoramentoSincronizacao", 345},
    {"GravaListaTrocaOperador", 347},
    {"GravaDataAtualizacoes", 310},
    {"GravaListaControleECF", 326},
    {"GravaAtalhos", 507},
    {"GravaExportacao", 511},
    {"BuscaPonteirosExportacao", 512},
    {"BuscaExportacao", 513},
    {"LePonteirosExportacao", 514},
    {"ExcluirExportacao", 517},
    {"BuscaListaArquivos", 312},
    {"EnviaArquivoServidor", 313},
    {"BuscaArquivoServidor", 314},
    {"RemoveArquivoServidor", 315},
    {"BuscaPonteirosPVDAV", 316},
    {"LePonteirosPVDAV", 317},
    {"BuscaPVDAV", 323},
    {"GravaPVDAV", 318},
    {"RelacionaPVDAVCupom", 319},
    {"AlteraSituacaoPVDAV", 320},
    {"ImprimeDAV", 322},
    {"BuscaListaDAVsSubstituidos", 506},
    {"BuscaQuantidadesPreBaixadas", 547},
    {"GravaListaCupomFiscal", 325},
    {"GravarDadosNotaFiscal", 521},
    {"GravaIntegracaoNotaFiscal", 522},
    {"GravaListaMovimentoCaixa", 328},
    {"RemoveCupomFiscal", 531},
    {"GravaListaMapaResumo", 329},
    {"ImprimeMapaResumo", 331},
    {"BuscaNumeroRelatorioMap", 332},
    {"GravaImpressaoMapaResumo", 333},
    {"LeEquipamento", 500},
    {"ExisteEquipamento", 501},
    {"BuscaEquipamentos", 502},
    {"LeMarcaModelo", 503},
    {"ExisteMarcaModelo", 504},
    {"BuscaMarcaModelo", 505},
    {"LeCategoriaProduto", 508},
    {"ExisteCategoriaProduto", 509},
    {"BuscaCategoriaProduto", 510},
    {"GetPosicaoFinanceira", 548},
    {"GetLimiteCredito", 549},
    {"LeRegistroIntegracao", 523},
    {"GerarArquivoConvenio5795", 545},
    {"GerarArquivoCotepe0908", 546},
    {"GeraNotaFiscal", 525},
    {"GeraIntegracaoPVDAV", 526},
    {"GeraIntegracaoMapaResumo", 527},
    {"AtualizaStatusIntegracaoMapaResumo", 528},
    {"GeraIntegracaoCupomFiscal", 529},
    {"AtualizaStatusIntegracaoCupomFiscal", 530},
    {"BuscaListaNotaFiscal", 330},
    {"GetDadosAtoCotepe", 334},
    {"InicializaRelatorio", 327},
    {"InicializaGerador", 532},
    {"GetConfiguracaoGerador", 533},
    {"GetCampoEscolhidoGerador", 534},
    {"ExecutaComandoGerador", 535},
    {"AdicionaStringGerador", 536},
    {"AdicionaDetalheGerador", 337},
    {"EmiteRelatorioCuponsEmitidos", 538},
    {"EmiteRelatorioMapaResumo", 339},
    {"EmiteRelatorioLogCOO", 340},
    {"EmiteRelatorioTotalizadores", 341},
    {"EmiteRelatorioTrocaOperador", 342},
    {"EmiteRelatorioTotalizadoresAliquotas", 343},
    {"EmiteRelatorioTotalVendas", 344},
    {"EmiteRelatorioTransacoesTEF", 324},
    {"EmiteRelatorioPagamentosPorCupom", 324},
};

// A record that already holds a failure, a code, a field and a text. Starting from it tells a
// cleared field from one never written: field 4, for instance, must read 0 after a warning.
CQHDadosErro ErroSujo() {
    CQHDadosErro erro;
    erro.SetErro(static_cast<int32_t>(0x80043E95u), 1152);
    erro.SetCodigoErro(77);
    erro.SetCampoErro(4);
    erro.SetMensagemErro("leitura anterior");
    return erro;
}

// Names, numbers and order are all compared. The name is needed because numbers repeat: 324
// belongs to three operations.
TEST(CQHAcessoLocalBase, TableListsExactlyTheOperationsNotOffered) {
    std::vector<std::pair<std::string, uint32_t>> naTabela;
    for (const auto& op : kOperacoesAcesso) {
        if (op.avisoLocal != 0) naTabela.emplace_back(std::string(op.nome), op.avisoLocal);
    }
    EXPECT_EQ(naTabela, kNaoOferecidas);
}

TEST(CQHAcessoLocalBase, EachOperationNotOfferedLeavesItsWarningOnly) {
    CQHAcessoLocalSimples local;
    // The map is keyed by name, so two rows with the same name would collapse into one entry and
    // make it smaller than the table.
    ASSERT_EQ(Chamadas().size(), static_cast<size_t>(QuantidadeOperacoesAcesso));
    for (const auto& [nome, numero] : kNaoOferecidas) {
        // FazLogin leaves a failure status instead of a warning, so the expectations below do not
        // apply to it.
        if (nome == "FazLogin") continue;
        SCOPED_TRACE(nome);
        CQHDadosErro erro = ErroSujo();
        // Answer 0 together with result code 0 is the pair that CQHAcesso::Status turns into
        // success.
        EXPECT_EQ(Chamadas().at(nome)(local, &erro), 0);
        EXPECT_EQ(erro.GetHr(), 0);
        EXPECT_EQ(erro.GetCodigoErro(), numero);
        EXPECT_EQ(erro.GetCodigoServidor(), 0u);
        EXPECT_EQ(erro.GetCampoErro(), 0u);
        EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kAviso);
        EXPECT_EQ(erro.GetMensagemErro(), "");
    }
}

// The stubs are chosen by the macro on AvisoLocal, the loop by the table's avisoLocal field. An
// answer of 1 shows that both agree the operation is offered.
TEST(CQHAcessoLocalBase, OfferedOperationsAreLeftToTheLocalBackEnd) {
    CQHAcessoLocalSimples local;
    for (const auto& op : kOperacoesAcesso) {
        if (op.avisoLocal != 0) continue;
        SCOPED_TRACE(std::string(op.nome));
        CQHDadosErro erro;
        EXPECT_EQ(Chamadas().at(std::string(op.nome))(local, &erro), 1);
    }
}

// A login the local base cannot check must not read as a good one.
TEST(CQHAcessoLocalBase, LoginNotOfferedFails) {
    CQHAcessoLocalSimples local;
    CQHDadosInicializa dados;
    dados.SetEmpresa("EMP01");
    CQHDadosUsuario usuario;
    usuario.SetApelido("CAIXA1");
    CQHDadosErro erro = ErroSujo();
    EXPECT_EQ(local.FazLogin(dados, &usuario, &erro), 0);
    // E_NOTIMPL is negative, so the facade hands the caller a failure, while the code below still
    // carries the message number.
    EXPECT_EQ(erro.GetHr(), E_NOTIMPL);
    EXPECT_EQ(erro.GetCodigoErro(), 305u);
    EXPECT_EQ(erro.GetMensagemErro(), "");
    // The caller's user record is left untouched, so only the status tells that no login took
    // place.
    EXPECT_EQ(usuario.GetApelido(), "CAIXA1");
}

// The generated bodies leave their parameters unnamed and cannot write to them. A caller must read
// the warning before taking an output's old content for an answer.
TEST(CQHAcessoLocalBase, OutputsOfAnOperationNotOfferedKeepTheirContent) {
    CQHAcessoLocalSimples local;
    CQHDadosErro erro;
    T_Lista<CQHDadosBaseDados> empresas;
    empresas.Adiciona(CQHDadosBaseDados());
    EXPECT_EQ(local.GetListaEmpresas(&empresas, &erro), 0);
    EXPECT_EQ(empresas.GetQuantidade(), 1);

    CQHDadosInfoSincronizacao sincronizacao;
    sincronizacao.SetDataUltimoMovimento(20250102);
    const CQHDadosInfoSincronizacao antes = sincronizacao;
    EXPECT_EQ(local.AtualizaDataSincronizacao(&sincronizacao, &erro), 0);
    EXPECT_TRUE(sincronizacao == antes);
    EXPECT_EQ(erro.GetCodigoErro(), 339u);
}

// Unlike the outputs in the previous test, this list is emptied before the warning is set, so old
// entries cannot pass for search results.
TEST(CQHAcessoLocalBase, MonitoringSearchEmptiesItsList) {
    CQHAcessoLocalSimples local;
    CQHDadosErro erro;
    _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS filtro{};
    T_Lista<CQHDadosMonitoramentoSincronizacao> lista;
    lista.Adiciona(CQHDadosMonitoramentoSincronizacao());
    EXPECT_EQ(local.BuscaMonitoramentoSincronizacao(filtro, &lista, &erro), 0);
    EXPECT_EQ(lista.GetQuantidade(), 0);
    EXPECT_EQ(erro.GetCodigoErro(), 345u);
}

}  // namespace

// A write refused by a full disk came back as a bare status: the till's 223
// said nothing of the disk.
TEST(CQHAcessoBase, FullDiskNamesItsCauseInTheRecord) {
    CQHDadosErro erro;
    // The cast through int32_t keeps the status negative where long has 64 bits, matching the
    // signed value GetHr returns.
    const long disco = static_cast<int32_t>(0x80040000u | ARQ_DISCO_CHEIO);
    EXPECT_EQ(CQHAcessoBase::Falha(&erro, disco, EServidorAcesso::Cupom), 0);
    EXPECT_EQ(erro.GetHr(), disco);
    // Falha uses the disk text only when no folder-lock cause has filled the message first, so
    // this expects no such cause to be pending.
    EXPECT_NE(erro.GetMensagemErro().find("ENOSPC"), std::string::npos) << erro.GetMensagemErro();
    const long outro = static_cast<int32_t>(0x80040000u | ARQ_ERRO_HARDWARE);
    // The same record is reused on purpose: Falha must clear the disk text of the first call, and
    // this status brings no text of its own.
    EXPECT_EQ(CQHAcessoBase::Falha(&erro, outro, EServidorAcesso::Cupom), 0);
    EXPECT_EQ(erro.GetMensagemErro(), "");
}
