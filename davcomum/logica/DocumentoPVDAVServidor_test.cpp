// A DAV's life on a loopback server program with the demo company, through
// the remote facade as the DAV program reaches it: saved by the salesperson,
// refused (by a user with that right only), listed as refused and read
// for the list and again whole, copied and saved anew.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "davcomum/logica/FiltroPVDAV.h"
#include "davcomum/logica/LogicaDocumentoPVDAV.h"
#include "davcomum/logica/RegistroQHDadosPVDAV.h"
#include "davcomum/logica/RotinasDAV.h"
#include "davcomum/logica/ServidorDemoPVDAVTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbservidor/logica/ImpressaoVelmoServidor.h"

namespace {

class DocumentoPVDAVServidor : public ServidorDemoPVDAVTeste {
protected:
    // The salesperson maintains pre-sales and DAVs; the supervisor may only
    // refuse a DAV; the cashier neither.
    void DefinePermissoes(_REG_QH_USUARIO_PERMISSAOPS& vendedor,
                          _REG_QH_USUARIO_PERMISSAOPS& supervisor,
                          _REG_QH_USUARIO_PERMISSAOPS&) override {
        vendedor.Permissao_ManterPreVenda = 1;
        vendedor.Permissao_ManterDAV = 1;
        supervisor.Permissao_RecusarDAV = 1;
    }

    uint32_t Produto() { return PrimeiroProdutoServico('P'); }

    CQHDadosPVDAV NovoDAV() {
        CQHDadosPVDAV d = NovoDocumento(CQHDadosPVDAV::kTipoDAV);
        for (int i = 0; i < 2; ++i)
            d.AdicionaItem(NovoItem(Produto(), 'P', CyDe(10000 * (i + 1)), CyDe(15000)));
        return d;
    }

    std::vector<uint64_t> Lista(const FiltroPVDAV& filtro) {
        return ServidorDemoPVDAVTeste::Lista(filtro.ParaBusca(CQHDadosPVDAV::kTipoDAV));
    }
};

}  // namespace

TEST_F(DocumentoPVDAVServidor, GravadoListadoRecusadoCopiadoEGravadoDeNovo) {
    // Saved by the salesperson: the save answer gives the key.
    CQHDadosPVDAV documento = NovoDAV();
    uint64_t gravada = 0;
    const long status = f_.GravaPVDAV(0, &documento, &gravada);
    ASSERT_EQ(status, 0) << std::hex << status << " " << f_.GetUltimoErro()->GetHr();
    ASSERT_EQ(TrataGravacaoPVDAV(status, gravada, &documento), 0);
    const uint64_t chave = documento.GetChaveCompostaPVDAV();
    ASSERT_NE(chave, 0u);

    // Refused: not by the cashier (no right), by the supervisor.
    CQHDadosPVDAV recusado = documento;
    for (int i = 0; i < recusado.GetQuantidadeItem(); ++i)
        recusado.GetRefItem(i).SetSituacaoItem(2);
    recusado.SetSituacao(16);
    uint64_t saida = 0;
    Como("CAIXA");
    EXPECT_EQ(f_.GravaPVDAV(chave, &recusado, &saida), canal::kAcessoNegado);
    Como("SUPERVISOR");
    CQHDadosPVDAV alterado = recusado;
    alterado.SetPonteiroCliente(2);
    EXPECT_EQ(f_.GravaPVDAV(chave, &alterado, &saida), canal::kAcessoNegado)
        << "a change beyond the refusal needs the maintain right";
    ASSERT_EQ(f_.GravaPVDAV(chave, &recusado, &saida), 0);
    EXPECT_EQ(f_.GravaPVDAV(0, &recusado, &saida), canal::kAcessoNegado) << "not a refusal";
    Como("VENDEDOR");
    // Listed by the pending filter, read without parts for the list and
    // whole when selected: refused, its items cancelled.
    FiltroPVDAV recusados;
    recusados.situacao = 16;
    const std::vector<uint64_t> chaves = Lista(recusados);
    ASSERT_EQ(std::count(chaves.begin(), chaves.end(), chave), 1);
    CRegistroQHDadosPVDAV registro(kProgramaDocVenda);
    registro.SetConexao(&f_);
    registro.AlocaRegistros(static_cast<int>(chaves.size()), chaves.data());
    const int posicao = registro.GetPosicao(chave);
    ASSERT_NE(registro.GetRegistro(posicao), nullptr);
    EXPECT_EQ(registro.GetRegistro(posicao)->GetChaveCompostaPVDAV(), chave);
    EXPECT_EQ(registro.GetRegistro(posicao)->GetQuantidadeItem(), 0) << "the list has no parts";
    ASSERT_TRUE(registro.RecarregaRegistro(posicao));
    const CQHDadosPVDAV inteiro = *registro.GetRegistro(posicao);
    ASSERT_EQ(inteiro.GetQuantidadeItem(), 2);
    EXPECT_EQ(FormataSituacaoPVDAV(inteiro.GetSituacao(), inteiro.GetTipoPVDAV()), "REC");
    for (int i = 0; i < inteiro.GetQuantidadeItem(); ++i)
        EXPECT_EQ(inteiro.GetRefItem(i).GetSituacaoItem() & 2, 2);

    // Copied (what belonged to the stored one cleared) and saved anew.
    CQHDadosPVDAV copia = documento;
    LimpaCopiaPVDAV(&copia);
    uint64_t nova = 0;
    const long statusCopia = f_.GravaPVDAV(0, &copia, &nova);
    ASSERT_EQ(statusCopia, 0) << std::hex << statusCopia;
    ASSERT_EQ(TrataGravacaoPVDAV(statusCopia, nova, &copia), 0);
    EXPECT_NE(copia.GetChaveCompostaPVDAV(), 0u);
    EXPECT_NE(copia.GetChaveCompostaPVDAV(), chave);
    FiltroPVDAV pendentes;
    pendentes.situacao = 1;
    const std::vector<uint64_t> depois = Lista(pendentes);
    EXPECT_EQ(std::count(depois.begin(), depois.end(), chave), 0) << "no longer pending";
    EXPECT_EQ(std::count(depois.begin(), depois.end(), copia.GetChaveCompostaPVDAV()), 1);
}

// A DAV with a discount above the salesperson's limit was stored unasked:
// the discount check of the save, on the server as the DAV program reaches
// it, refuses what passes the salesperson's limit (warning 156, which the
// save turns into question 720 and the supervisor's authorisation) and
// takes what the supervisor's limit covers.
class DescontoPVDAVServidor : public ServidorDemoPVDAVTeste {
protected:
    void DefinePermissoes(_REG_QH_USUARIO_PERMISSAOPS& vendedor,
                          _REG_QH_USUARIO_PERMISSAOPS& supervisor,
                          _REG_QH_USUARIO_PERMISSAOPS&) override {
        vendedor.Permissao_ManterDAV = 1;
        vendedor.Permissao_ConcederDescontoItemDAV = 1;
        supervisor.Permissao_ManterPropriedadesFilial = 1;
    }
};

TEST_F(DescontoPVDAVServidor, DiscountAboveTheSalespersonsLimitIsRefused) {
    // The branch's limits as its settings dialog writes them.
    Como("SUPERVISOR");
    CQHDadosMestreFilial filial;
    ASSERT_GE(f_.LeMestreFilial(1, &filial, 0xFFFF), 0);
    filial.SetPonteiroFilial(1);
    filial.RemoveTodosLimiteDesconto();
    for (const auto& [usuario, percentual] : {std::pair<uint32_t, int64_t>{kVendedor, 5},
                                              {kSupervisor, 20}}) {
        CQHDadosLimiteDesconto limite;
        limite.SetPonteiroUsuario(usuario);
        limite.SetTipoLimiteDesconto(2);
        limite.SetLimiteDesconto(CyDe(percentual * 10000));
        filial.AdicionaLimiteDesconto(limite);
    }
    ASSERT_GE(f_.GravaMestreFilial(1, &filial), 0) << f_.GetUltimoErro()->GetCodigoErro();
    acesso_.Dados().DefineRegistro(1u, filial);
    Como("VENDEDOR");
    CQHTrataDadosDAV regras;
    regras.SetBaseLocal(false);
    ASSERT_EQ(regras.Inicializa(kEmpresa, kVendedor, 1), 0);
    const struct {
        int64_t desconto;  // of 100,00
        uint32_t usuario;
        bool aceito;
    } casos[] = {
        {50000, kVendedor, true},      // 5 %
        {50100, kVendedor, false},     // 5,01 %
        {100000, kVendedor, false},    // 10 %
        {100000, kSupervisor, true},   // 10 %, the supervisor's 20 %
        {200100, kSupervisor, false},  // 20,01 %
    };
    for (const auto& c : casos) {
        CQHDadosPVDAV d = NovoDocumento(CQHDadosPVDAV::kTipoDAV);
        d.SetVlrTotalItens(CyDe(1000000));
        d.SetVlrTotalDescontoItens(CyDe(c.desconto));
        EXPECT_EQ(regras.ValidarDescontos(&d, c.usuario), c.aceito) << c.desconto << " " << c.usuario;
        if (!c.aceito) {
            EXPECT_EQ(regras.GetConexoes()->GetUltimoErro()->GetCodigoErro(), 156u);
        }
    }
}

// The server checks the right of the document's kind, whatever the
// program that sends it.
TEST_F(DocumentoPVDAVServidor, OCaixaNaoGravaPreVendaNemDAV) {
    for (uint8_t tipo : {CQHDadosPVDAV::kTipoPV, CQHDadosPVDAV::kTipoDAV}) {
        CQHDadosPVDAV d = NovoDAV();
        d.SetTipoPVDAV(tipo);
        uint64_t chave = 0;
        Como("CAIXA");
        EXPECT_EQ(f_.GravaPVDAV(0, &d, &chave), canal::kAcessoNegado) << int(tipo);
        Como("VENDEDOR");
        EXPECT_EQ(f_.GravaPVDAV(0, &d, &chave), 0) << int(tipo);
    }
}

// "Imprimir PDF": the server prints the salesperson's DAV through the ERP,
// hands back the file's bare name, and the rules copy it into this user's
// private temporary folder; true only once the server's copy is removed.
TEST_F(DocumentoPVDAVServidor, OPDFDoDAVChegaNaPastaTemporariaPrivada) {
    // The server's objects read the DAV's client, product and unit on their
    // own facade.
    CQHDadosCliente cliente;
    cliente.SetPonteiroCliente(1);
    cliente.SetNome("Ana Souza");
    acesso_.Dados().DefineRegistro(1u, cliente);
    CQHDadosProdutoServico produto;
    produto.SetPonteiroProdutoServicoChave(Produto());
    produto.SetPonteiroUnidadeMedida(1);
    produto.SetNomeProdutoServico("Arroz");
    acesso_.Dados().DefineRegistro(produto.GetPonteiroProdutoServicoChave(), produto);
    CQHDadosUnidadeMedida unidade;
    unidade.SetPonteiroUnidadeMedida(1);
    acesso_.Dados().DefineRegistro(1u, unidade);
    {
        // The supervisor prints the salesperson's DAV; the server's copy is
        // removed once fetched.
        _REG_QH_USUARIO_PERMISSAOPS supervisor{};
        supervisor.PonteiroUsuario = kSupervisor;
        supervisor.Permissao_ImpressaoPDFDAV = 1;
        GravaPermissoes({supervisor});
        if (HasFatalFailure()) return;
    }
    CQHDadosPVDAV documento = NovoDAV();
    uint64_t gravada = 0;
    const long status = f_.GravaPVDAV(0, &documento, &gravada);
    ASSERT_EQ(status, 0) << std::hex << status;
    ASSERT_EQ(TrataGravacaoPVDAV(status, gravada, &documento), 0);

    // The server program's print binding, as its start registers it.
    CImpressaoVelmoServidor::Registra();
    Como("SUPERVISOR");
    CQHTrataDadosDAV regras;
    regras.SetBaseLocal(false);
    ASSERT_EQ(regras.Inicializa(kEmpresa, kSupervisor, 1), 0);
    char caminho[260];
    ASSERT_TRUE(regras.ImprimePDF(documento.GetChaveCompostaPVDAV(), caminho))
        << std::hex << regras.GetConexoes()->GetUltimoErro()->GetHr() << " "
        << regras.GetConexoes()->GetUltimoErro()->GetCodigoServidor() << " "
        << regras.GetConexoes()->GetUltimoErro()->GetMensagemErro();
    const std::string local = caminho;
    const std::string pasta = GetDiretorioTemporario();
    ASSERT_EQ(local.rfind(pasta, 0), 0u) << local;
    const std::string nome = local.substr(pasta.size());
    EXPECT_EQ(nome.find('/'), std::string::npos) << nome;
    EXPECT_EQ(nome.rfind("DAV", 0), 0u) << nome;
    std::ifstream arquivo(local, std::ios::binary);
    std::string inicio(5, '\0');
    arquivo.read(inicio.data(), 5);
    EXPECT_EQ(inicio, "%PDF-");
    // Printed: the DAV now carries the PDF bit.
    CRegistroQHDadosPVDAV registro(kProgramaDocVenda);
    registro.SetConexao(&f_);
    uint64_t chave = documento.GetChaveCompostaPVDAV();
    registro.AlocaRegistros(1, &chave);
    ASSERT_TRUE(registro.RecarregaRegistro(0));
    EXPECT_EQ(registro.GetRegistro(0)->GetSituacao() & CQHDadosPVDAV::kSituacaoPDF,
              CQHDadosPVDAV::kSituacaoPDF);
    std::filesystem::remove(local);
    DefineFabricaImpressaoVelmo(nullptr);
}

// A salesperson's save of a DAV a till has taken for billing was taken as
// saved: the server's refusal (a positive status) showed an unrelated
// message, the form's key became the 0 it brought back, and the next save
// stored the edit as a new DAV. Now the salesperson is told nothing was
// saved, the key stays, and a second save makes no new document.
class FaturamentoPVDAVServidor : public ServidorDemoPVDAVTeste {
protected:
    void DefinePermissoes(_REG_QH_USUARIO_PERMISSAOPS& vendedor, _REG_QH_USUARIO_PERMISSAOPS&,
                          _REG_QH_USUARIO_PERMISSAOPS& caixa) override {
        vendedor.Permissao_ManterDAV = 1;
        caixa.Permissao_EmitirDAV = 1;
    }
};

TEST_F(FaturamentoPVDAVServidor, GravarDAVQueUmCaixaFaturaNaoGravaNadaEAvisa) {
    ApresentadorFalso apresentador;
    CQHDadosPVDAV documento = NovoDocumento(CQHDadosPVDAV::kTipoDAV);
    documento.AdicionaItem(NovoItem(PrimeiroProdutoServico('P'), 'P', CyDe(10000), CyDe(73000)));
    uint64_t gravada = 0;
    long status = f_.GravaPVDAV(0, &documento, &gravada);
    ASSERT_EQ(TrataGravacaoPVDAV(status, gravada, &documento), 0) << std::hex << status;
    const uint64_t chave = documento.GetChaveCompostaPVDAV();
    ASSERT_NE(chave, 0u);

    // A till takes it for billing.
    Como("CAIXA");
    T_Lista<CQHDadosPVDAV> tomado;
    ASSERT_GE(f_.LePonteirosPVDAV(1, &chave, &tomado, CServidorPVDAV::kLeFaturamento), 0)
        << std::hex << f_.GetUltimoErro()->GetHr();
    Como("VENDEDOR");
    FiltroPVDAV todos;
    todos.situacao = 0xFF;
    const size_t antes = Lista(todos.ParaBusca(CQHDadosPVDAV::kTipoDAV)).size();
    ASSERT_GE(antes, 1u);

    // The salesperson's edit, saved twice from the same form.
    documento.GetRefItem(0).SetQuantidade(CyDe(20000));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        apresentador.caixas.clear();
        CQHDadosPVDAV copia = documento;
        uint64_t saida = 0;
        status = f_.GravaPVDAV(documento.GetChaveCompostaPVDAV(), &copia, &saida);
        EXPECT_EQ(status, CServidorPVDAV::kDocumentoFechadoNaoGravado);
        EXPECT_GT(TrataGravacaoPVDAV(status, saida, &documento), 0) << "not saved, no failure";
        EXPECT_EQ(documento.GetChaveCompostaPVDAV(), chave) << "the form keeps its key";
        std::vector<int32_t> mostradas;
        for (const auto& caixa : apresentador.caixas) mostradas.push_back(caixa.numero);
        EXPECT_EQ(mostradas, std::vector<int32_t>{kMensagemNaoGravadoFechado});
    }
    EXPECT_EQ(Lista(todos.ParaBusca(CQHDadosPVDAV::kTipoDAV)).size(), antes) << "no new document";
    T_Lista<CQHDadosPVDAV> lido;
    ASSERT_GE(f_.LePonteirosPVDAV(1, &chave, &lido, CServidorPVDAV::kLeItens), 0);
    ASSERT_EQ(lido.GetQuantidade(), 1);
    ASSERT_EQ(lido.GetRef(0).GetQuantidadeItem(), 1);
    EXPECT_EQ(lido.GetRef(0).GetRefItem(0).GetQuantidade().int64, 10000)
        << "the stored DAV unchanged";
}
