/*
 * Prepares a company that the EFD generator can run against and reads the result back for the
 * tests. SetUp installs a back end factory over the shared dados_ and fills it with records; a
 * test may add more, then calls Gera, and only after that Registro, Arquivo or Erro, which all use
 * the generator that Gera made. TearDown removes the factory again. Amounts are CURRENCY integers
 * in ten-thousandths.
 */
#pragma once
// Fixture of the EFD generator's tests: a company folder with an EAD key,
// the test back end with a branch, its Ato COTEPE data (an accountant and a
// substitute taxpayer), a unit and a product, and the generated file read
// back line by line.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "test/support/AcessoPorPosicaoTeste.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

// The tests' way into the generator's blocks and formatters.
struct AcessoCotepe0908 {
    using G = CQHGeradorArquivoCotepe0908;

    static bool AdicionaLinha(G& g, const std::string& l, uint16_t r) {
        return g.AdicionaLinha(l, r);
    }
};

using G = CQHGeradorArquivoCotepe0908;

// The test back end with a coupon read by its position.
class AcessoCotepeTeste : public CAcessoPorPosicaoTeste {
public:
    using CAcessoPorPosicaoTeste::CAcessoPorPosicaoTeste;
};

inline CURRENCY V(int64_t decimilesimos) {
    CURRENCY c{};
    c.int64 = decimilesimos;
    return c;
}

class Cotepe0908 : public PastaFiscalTeste {
protected:
    void SetUp() override {
        PastaFiscalTeste::SetUp();
        // The factory captures its own shared pointer instead of the fixture, so it keeps the data
        // alive by itself, and the back ends it makes all work on the same records.
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        CQHAcesso::DefineFabricaBackEnd([d](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<AcessoCotepeTeste>(d);
        });
        CQHDadosFilial filial;
        filial.SetPonteiroFilial(1);
        // The bar in the name and the punctuation in the numbers below give the generator text
        // that it has to clean before writing it.
        filial.SetRazaoSocial("Comercio | Demonstracao Ltda");
        filial.SetCnpjCpf("11.222.333/0001-81");
        filial.SetInscricaoEstadual("110.042.490.114");
        filial.SetEstado("SP");
        filial.SetCodigoMunicipioIBGE(3550308);
        filial.SetNomeFantasia("Mercado Demo");
        filial.SetCEP("01001-000");
        filial.SetDDD("11");
        filial.SetTelefone("3333-4444");
        dados_->DefineRegistro(1u, filial);
        CQHDadosContabilista contador;
        contador.SetNome("Marta Contadora");
        contador.SetCPF("987.654.321-00");
        contador.SetCodigoMunicipioIBGE(3550308);
        cotepe_.AdicionaContabilista(contador);
        CQHDadosContribuinteSubstituto st;
        st.SetUF("RJ");
        st.SetInscricaoEstadual("12.345.678");
        cotepe_.AdicionaContribuinteSubstituto(st);
        // Registered only now, when the accountant and the substitute taxpayer are both in it.
        dados_->DefineRegistro(1u, cotepe_);
        CQHDadosUnidadeMedida un;
        un.SetCodigo("UN");
        un.SetDescricao("Unidade");
        dados_->DefineRegistro(1u, un);
        CQHDadosProdutoServico produto;
        // Number 7 is the product that Inventario refers to, and its unit is record 1 defined
        // above.
        produto.SetPonteiroProdutoServico(7);
        produto.SetPonteiroProdutoServicoChave(7);
        produto.SetCodigoProdutoServicoVelmo("P0007");
        produto.SetPonteiroUnidadeMedida(1);
        produto.SetTipoProdutoServico('P');
        // 3.3333, a price with more than two decimals.
        produto.SetValorUnitario(V(33333));
        dados_->DefineRegistro(7u, produto);
    }

    // Each call starts with a new generator, so nothing carries over from an earlier run. A failed
    // Inicializa is recorded by EXPECT_EQ but does not stop the call; the result is that of
    // GerarArquivo.
    bool Gera(uint32_t de = 20261201, uint32_t ate = 20261231, char perfil = 'A') {
        gerador_ = std::make_unique<G>();
        EXPECT_EQ(gerador_->Inicializa("DEMO", 1, 1), 0);
        G::REG_PARAMETROS p{};
        p.PonteiroFilial = 1;
        p.DataInicial = de;
        p.DataFinal = ate;
        p.Perfil = static_cast<uint8_t>(perfil);
        p.Finalidade = 1;
        return gerador_->GerarArquivo(p);
    }
    std::vector<std::string> Arquivo() {
        std::string conteudo = LeTudo(gerador_->GetNomeArquivo());
        // The content from the last "EAD" on is dropped before the split into lines. Without that
        // mark the test fails, yet the whole content is still returned.
        const size_t ead = conteudo.rfind("EAD");
        EXPECT_NE(ead, std::string::npos);
        return Linhas(conteudo.substr(0, ead));
    }
    std::vector<std::string> Registro(const std::string& codigo) {
        std::vector<std::string> r;
        // The code is matched with both bars at the start of the line, so a code that appears in a
        // later field does not count.
        for (const std::string& l : Arquivo())
            if (l.rfind("|" + codigo + "|", 0) == 0) r.push_back(l);
        return r;
    }
    uint32_t Erro() { return gerador_->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }
    std::vector<std::string> Gerados() {
        std::vector<std::string> r;
        const auto pasta = std::filesystem::path(instalacao_) / "Arquivos-Eletronicos" / "DEMO";
        // Iterating over a folder that does not exist would throw; here it means that no file was
        // made.
        if (!std::filesystem::exists(pasta)) return r;
        // The order of the names is unspecified, so tests should not depend on it.
        for (const auto& e : std::filesystem::directory_iterator(pasta))
            r.push_back(e.path().filename());
        return r;
    }
    void Inventario(int64_t quantidade) {
        CQHDadosInventario item;
        item.SetPonteiroProdutoServico(7);
        item.SetQuantidade(V(quantidade));
        dados_->DefineRegistro(1u, item);
    }

    void TearDown() override {
        // The factory is removed before the base fixture is taken down, so later tests do not get
        // this one's data.
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        PastaFiscalTeste::TearDown();
    }

    CInstalaAcessoTeste instala_;
    // Initialised from instala_, which therefore has to be declared before it.
    std::shared_ptr<CDadosAcessoTeste> dados_ = instala_.PtrDados();
    CQHDadosAtoCotepe cotepe_;
    std::unique_ptr<G> gerador_;
};
