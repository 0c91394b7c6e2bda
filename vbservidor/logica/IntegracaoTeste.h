/*
 * Gives each test a company base of its own in a temporary folder and takes the process-wide hooks
 * down afterwards. SetUp fills the base, makes backEnd_ the call in progress through chamada_ and
 * opens fachada_ on it; TearDown closes these in reverse order. A test stores records through
 * fachada_, picks the ERP's answer with Responde and looks at what arrived with Sql. Coupon keys
 * link the helpers: GravaCupom returns one and Posicao splits it for reading.
 */
#pragma once
// Fixture of the integration object's tests: the ERP stand-in's demo company
// imported into a company base by the update run, the server program's own
// session back end as the call in progress (so every facade in server mode
// reaches it, as inside the program), and the stand-in's base read back with
// the sqlite3 command line.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/servidor/ImpressaoVelmo.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbservidor/logica/ServidorIntegracao.h"

// Reaches the object's private record operations.
class CServidorIntegracaoTeste {
public:
    // Plain forwarding, which compiles only while CServidorIntegracao declares a class of this
    // very name its friend.
    static long Gera(CServidorIntegracao& s, uint8_t operacao, uint64_t chave, uint8_t velmo,
                     uint64_t* chaveIntegracao, REG_QH_INTEGRACAO_VELMO* reg) {
        return s.GeraRegistroIntegracao(operacao, chave, velmo, chaveIntegracao, reg);
    }
    static long Le(CServidorIntegracao& s, uint64_t chave, REG_QH_INTEGRACAO_VELMO* reg) {
        return s.LeRegistroIntegracao(chave, reg);
    }
    static long Exclui(CServidorIntegracao& s, uint64_t chave) {
        return s.ExcluiRegistroIntegracao(chave);
    }
};

class IntegracaoTeste : public ::testing::Test {
protected:
    static constexpr const char* kEmpresa = "DEMO";

    void SetUp() override {
        // Comes first, so that all the later steps run with the registry in the test's own folder.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        // The clock is a member of this object, so TearDown has to withdraw the pointer before the
        // object goes.
        Relogio::Define(&relogio_);
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        REG_QH_VERSAO v{};
        v.DataCriacao = 20120101;
        v.VersaoECF = kVersaoBaseDados;
        // One copy fills the version fields from VersaoMestre onwards, so these must lie side by
        // side in the order of kVersoesGrupo.
        std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
        std::ofstream(Dados("QHVERSAO.DAT"), std::ios::binary)
            .write(reinterpret_cast<const char*>(&v), sizeof v);
        // An empty master file, as a new company base has.
        std::ofstream(Dados("QHMESTRE.DAT"), std::ios::binary) << std::string(512, '\0');
        {
            // The in-memory access lives only in this block. It has to be gone before the server's
            // back ends are registered below.
            CInstalaAcessoTeste memoria;
            CQHDadosMestre mestre;
            const uint32_t codigoCliente = 1;
            // Client code 1 exists only in the in-memory master record used for the import; the
            // master file written above holds zeros.
            std::memcpy(mestre.GetDados().Reservado0, &codigoCliente, sizeof codigoCliente);
            memoria.Dados().DefineRegistro(0, mestre);
            CQHAtualizaDadosVelmo atualizacao;
            ASSERT_EQ(atualizacao.Inicializa(kEmpresa, 1, 1), 0);
            ASSERT_EQ(atualizacao.AtualizaDados(0x7FFF), 0);
        }
        CProgramaServidor::RegistraBackEnds();
        // The first pair of parentheses fetches the factory, the second makes the back end.
        backEnd_ = CProgramaServidor::FabricaBackEnd()();
        ASSERT_EQ(backEnd_->Inicializa(kEmpresa, 1, 1), 0);
        // Holds a plain pointer to backEnd_. It must exist before fachada_ is initialised in
        // server mode, because that is how the facade finds the back end.
        chamada_ = std::make_unique<CQHAcessoEncaminhado::CChamadaAtual>(backEnd_.get());
        ASSERT_EQ(fachada_.Inicializa(DadosInicializa(kEmpresa, 1, 1), false), 0);
    }
    void TearDown() override {
        // The reverse of SetUp: the facade goes before the call it uses, and the call before the
        // back end it points to. The factories, the clock and the variable belong to the process,
        // so they are cleared for the next test.
        fachada_.Finaliza();
        chamada_.reset();
        backEnd_.reset();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        DefineFabricaImpressaoVelmo(nullptr);
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    std::string Dados(const std::string& nome) const { return pasta_.Arquivo("dados") + "/" + nome; }

    // An initialised object on the company's base.
    std::unique_ptr<CServidorIntegracao> Integracao() {
        // Separate from fachada_ and owned by the caller. It is returned even when Inicializa
        // fails, with the failure recorded.
        auto s = std::make_unique<CServidorIntegracao>();
        s->SetBaseLocal(false);
        EXPECT_EQ(s->Inicializa(kEmpresa, 1, 1), 0);
        return s;
    }

    // The first line of a query on the stand-in's base, fields separated by '|'.
    std::string Sql(const std::string& consulta) const {
        const std::string arquivo = pasta_.Arquivo("consulta.sql");
        // The query goes through a file, so its quotes need no escaping for the shell. The unnamed
        // stream is closed at the end of this statement, before sqlite3 reads the file.
        std::ofstream(arquivo) << consulta << ";\n";
        const std::string comando =
            "sqlite3 -batch '" + pasta_.Arquivo("velmo.db") + "' < '" + arquivo + "'";
        std::string saida;
        if (FILE* p = popen(comando.c_str(), "r")) {
            // A line longer than the buffer arrives in pieces that are appended in turn, so long
            // values such as a document in hex come back whole.
            std::array<char, 4096> linha{};
            while (fgets(linha.data(), static_cast<int>(linha.size()), p) != nullptr) {
                saida += linha.data();
            }
            pclose(p);
        }
        while (!saida.empty() && (saida.back() == '\n' || saida.back() == '\r')) saida.pop_back();
        // Empty when the statement printed nothing, as with an INSERT or a query without rows.
        return saida;
    }
    void SqlExecuta(const std::string& comando) const { Sql(comando); }

    // The answer the stand-in gives an entry point.
    void Responde(char entrada, int recusa, const std::string& bytes, const std::string& erro) {
        // bytes and erro are pasted in as SQL, so bytes must hold four values and erro be NULL or
        // a quoted text. For 'C', 1, "1, 1, NULL, NULL" and "'Estoque bloqueado'" the values are
        // ('C', 1, 1, 1, NULL, NULL, 'Estoque bloqueado').
        SqlExecuta(std::string("INSERT OR REPLACE INTO respostas_integracao (entrada, recusa, "
                               "resposta1, resposta2, resposta3, resposta4, erro) VALUES ('") +
                   entrada + "', " + std::to_string(recusa) + ", " + bytes + ", " + erro + ")");
    }

    // The local positions of the demo branch and printer.
    uint32_t Filial() {
        T_Lista<CQHDadosFilial> filiais;
        _REG_QH_FILTRO_FILIALPS filtro{};
        filtro.TodasFiliais = 1;
        EXPECT_GE(fachada_.BuscaFiliais(filtro, &filiais), 0);
        // The first branch found, or 0 when there is none; Produto and Emissor do the same.
        return filiais.GetQuantidade() > 0 ? filiais.GetRef(0).GetPonteiroFilial() : 0;
    }
    // A product of the demo base, known to the ERP.
    uint32_t Produto() {
        T_Lista<CQHDadosProdutoServico> produtos;
        EXPECT_GE(fachada_.BuscaProdutoServico(_REG_QH_FILTRO_PRODUTO_SERVICOPS{}, &produtos, 1), 0);
        return produtos.GetQuantidade() > 0 ? produtos.GetRef(0).GetPonteiroProdutoServicoChave()
                                            : 0;
    }
    uint32_t Emissor() {
        T_Lista<CQHDadosEmissorECF> emissores;
        _REG_QH_FILTRO_EMISSOR_ECFPS filtro{};
        EXPECT_GE(fachada_.BuscaEmissorECF(filtro, &emissores, 1), 0);
        return emissores.GetQuantidade() > 0 ? emissores.GetRef(0).GetPonteiroECF() : 0;
    }

    // A CY counts ten-thousandths, so 150000 is 15.0000.
    static CY Moeda(int64_t valor) {
        CY cy;
        cy.int64 = valor;
        return cy;
    }

    // A coupon of the day, issued, with one item and no master positions but
    // the printer, the branch and the item's product (when given).
    static CQHDadosCupom Cupom(uint32_t coo, uint32_t ecf, uint32_t filial, uint32_t dia,
                               uint8_t origem = CQHDadosCupom::kOrigemCaixa,
                               uint32_t produto = 0) {
        CQHDadosCupom cupom;
        cupom.SetNumeroCOO(coo);
        cupom.SetNumeroCCF(coo);
        cupom.SetPonteiroEmissorECF(ecf);
        cupom.SetPonteiroFilial(filial);
        cupom.SetDataMovimentacao(dia);
        cupom.SetDataEmissao(dia);
        cupom.SetHoraEmissao(143559);
        cupom.SetTipoOrigem(origem);
        cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
        cupom.SetVlrTotalItens(Moeda(150000));
        cupom.SetVlrTotalAPagar(Moeda(150000));
        cupom.SetVlrTotalRecebido(Moeda(150000));
        CQHDadosCupomItem item;
        item.SetNumeroItem(1);
        // Quantity 1.0000 at 15.0000 gives 15.0000, the value of the three totals above; a change
        // to one needs the others changed too.
        item.SetQuantidade(Moeda(10000));
        item.SetVlrUnitario(Moeda(150000));
        item.SetSituacaoItem(1);
        item.SetCodigoAliquota("T1800");
        item.SetPonteiroProdutoServicoChave(produto);
        cupom.AdicionaItem(item);
        return cupom;
    }

    // Stores a coupon on the company's base (which hands it to the ERP); its key.
    uint64_t GravaCupom(CQHDadosCupom cupom) {
        // The store gets a pointer to this function's own copy, so the caller's coupon is left
        // alone.
        EXPECT_GE(fachada_.GravaCupomFiscal(&cupom), 0);
        // Found again by its COO on its day.
        _REG_QH_FILTRO_CUPOMPS filtro{};
        // Both ends of each range are equal, for example COO 301 on 20261210. The first match is
        // taken, so a test should use a number once per day.
        filtro.NumeroCOOInicial = filtro.NumeroCOOFinal = cupom.GetNumeroCOO();
        filtro.DataEmissaoInicial = filtro.DataEmissaoFinal = cupom.GetDataEmissao();
        _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
        EXPECT_GE(fachada_.BuscaPonteirosCupomFiscal(filtro, &posicoes), 0);
        uint64_t chave = 0;
        if (posicoes.Quantidade > 0) {
            // Day and position go into the key, and Posicao takes them out again. With no match
            // the key stays 0, which the tests check for.
            chave = CQHChaveComposta::CreateChaveComposta(
                TipoChaveDiaria, 514, posicoes.Lista[0].DataPosicao, posicoes.Lista[0].Posicao);
        }
        // Only after the key is built, since that reads the list.
        LiberaLista(&posicoes);
        return chave;
    }

    CQHDadosCupom LeCupom(uint64_t chave) {
        T_Lista<CQHDadosCupom> lista;
        _REG_QH_POSICAO_CUPOMPS posicao = Posicao(chave);
        EXPECT_GE(fachada_.LePonteirosCupomFiscal(1, &posicao, &lista, 0xFFFF), 0);
        // A key that finds nothing gives a blank coupon.
        return lista.GetQuantidade() > 0 ? lista.Get(0) : CQHDadosCupom();
    }
    static _REG_QH_POSICAO_CUPOMPS Posicao(uint64_t chave) {
        _REG_QH_POSICAO_CUPOMPS p{};
        p.DataPosicao = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
        p.Posicao = static_cast<uint32_t>(CQHChaveComposta::GetPosicao(chave));
        return p;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts all that
    // works in it.
    PastaTemporaria pasta_;
    RelogioFalso relogio_;  // today is 2026-12-14
    std::unique_ptr<CQHAcessoBase> backEnd_;
    std::unique_ptr<CQHAcessoEncaminhado::CChamadaAtual> chamada_;
    CFachadaTeste fachada_;
};
