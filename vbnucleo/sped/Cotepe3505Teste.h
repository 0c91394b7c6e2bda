/*
 * Extends the EFD fixture with what the LFPD generator needs and with builders for its documents.
 * SetUp runs the base one, replaces its back end factory and adds the client, the service and the
 * printer. Tests then plant invoices, coupons and summary maps with Nota, CupomLfpd and MapaLfpd,
 * run GeraLfpd, and read lines with Reg and single fields with Campo. The builders share fixed
 * record numbers: product 7, service 8, printer 1 and client 5.
 */
#pragma once
// Fixture of the LFPD generator's tests: the EFD fixture's branch, act data,
// unit and product, plus a service, a printer, a default client, and helpers
// for invoices and coupons; the made file read back line by line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/sped/Cotepe0908Teste.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe3505.h"

// The test back end with the invoice search split by the block's flags:
// services are the invoices without a model.
class AcessoCotepe3505Teste : public AcessoCotepeTeste {
public:
    using AcessoCotepeTeste::AcessoCotepeTeste;
    int BuscaListaNotaFiscal(_REG_QH_FILTRO_NOTA_FISCALPS* filtro,
                             T_Lista<CQHDadosNotaFiscal>* lista, CQHDadosErro* erro) override {
        const int r = AcessoCotepeTeste::BuscaListaNotaFiscal(filtro, lista, erro);
        // Runs backwards because deleting an entry shifts those after it, which a forward loop
        // would skip.
        for (int i = lista->GetQuantidade() - 1; i >= 0; --i) {
            const bool servico = lista->GetRef(i).GetCodigoModelo().empty();
            // With Opcoes[1] equal to 1 only invoices without a model stay; with another value
            // only those with one.
            if (servico != (filtro->Opcoes[1] == 1)) lista->Deletar(i);
        }
        return r;
    }
};

class Cotepe3505 : public Cotepe0908 {
protected:
    using L = CQHGeradorArquivoCotepe3505;

    void SetUp() override {
        Cotepe0908::SetUp();
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        // Takes the place of the factory that the base SetUp installed, so the connections made
        // from here on get the invoice split. The base TearDown removes it.
        CQHAcesso::DefineFabricaBackEnd([d](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<AcessoCotepe3505Teste>(d);
        });
        // Takes the branch that the base SetUp stored, adds two fields and registers it again
        // under number 1, so its other data stays. The at call throws if the branch is missing.
        CQHDadosFilial filial = dados_->Armazem<CQHDadosFilial>().porNumero.at(1);
        // Client 5, defined just below, serves as the default client.
        filial.SetPonteiroClienteIntegracao(5);
        filial.SetInscricaoMunicipal("12.345");
        dados_->DefineRegistro(1u, filial);
        CQHDadosCliente consumidor;
        consumidor.SetCodigo("C0005");
        consumidor.SetNome("Consumidor");
        consumidor.SetCnpjCpf("123.456.789-01");
        dados_->DefineRegistro(5u, consumidor);
        CQHDadosProdutoServico servico;
        servico.SetPonteiroProdutoServico(8);
        servico.SetCodigoProdutoServicoVelmo("s1001");
        servico.SetPonteiroUnidadeMedida(1);
        // Type 'S' under number 8 is what ItemCupom assumes when it gets product 8.
        servico.SetTipoProdutoServico('S');
        servico.SetCodigoServicoLei116(1401);
        dados_->DefineRegistro(8u, servico);
        CQHDadosEmissorECF ecf;
        ecf.SetPonteiroECF(1);
        ecf.SetNumeroSerial("ZV2026ECF00000000001");
        ecf.SetNroCaixa(3);
        dados_->DefineRegistro(1u, ecf);
    }

    // Must run before Lfpd, Reg or ErroLfpd, as they use the generator made here. It is separate
    // from the one that Gera makes.
    bool GeraLfpd(uint32_t de = 20261201, uint32_t ate = 20261231) {
        lfpd_ = std::make_unique<L>();
        EXPECT_EQ(lfpd_->Inicializa("DEMO", 1, 1), 0);
        return lfpd_->GerarArquivo(1, de, ate);
    }
    std::vector<std::string> Lfpd() { return Linhas(LeTudo(lfpd_->GetNomeArquivo())); }
    std::vector<std::string> Reg(const std::string& codigo) {
        std::vector<std::string> r;
        for (const std::string& l : Lfpd())
            if (l.rfind("|" + codigo + "|", 0) == 0) r.push_back(l);
        return r;
    }
    // Field n (1 = the register code) of a line.
    static std::string Campo(const std::string& linha, size_t n) {
        size_t inicio = 0;
        // Each step moves just past the next bar: in "|C300|5|" n = 1 starts at position 1 and
        // gives C300, n = 2 starts at 6 and gives 5. The line must have a field n, because a
        // search that finds no bar wraps round to position 0.
        for (size_t i = 0; i < n; ++i) inicio = linha.find('|', inicio) + 1;
        return linha.substr(inicio, linha.find('|', inicio) - inicio);
    }
    uint32_t ErroLfpd() { return lfpd_->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    // Product 8 makes a service item and any other number a goods item, in both the type and the
    // tax situation. The final and the total value are equal, as if there were no discount.
    static CQHDadosCupomItem ItemCupom(uint32_t produto, int64_t valor, uint8_t situacao = 1) {
        CQHDadosCupomItem i;
        i.SetPonteiroProdutoServicoChave(produto);
        i.SetTipoProdutoServico(produto == 8 ? 'S' : 'P');
        i.SetSituacaoItem(situacao);
        i.SetSituacaoTributaria(produto == 8 ? 'S' : 'T');
        i.SetVlrFinalItem(V(valor));
        i.SetVlrTotalItem(V(valor));
        // A tenth of the value by integer division, so 105 gives 10.
        i.SetVlrAliquota(V(valor / 10));
        i.SetPonteiroVelmoCFOP(4);
        return i;
    }
    void CupomLfpd(uint32_t posicao, uint32_t coo, uint8_t origem, uint8_t situacao, uint32_t dia,
                   std::initializer_list<CQHDadosCupomItem> itens, uint32_t cliente = 0) {
        CQHDadosCupom c;
        c.SetPonteiroEmissorECF(1);
        c.SetNumeroCOO(coo);
        c.SetTipoOrigem(origem);
        c.SetSituacao(situacao);
        c.SetDataMovimentacao(dia);
        c.SetDataEmissao(dia);
        c.SetPonteiroCliente(cliente);
        // The amount to pay is the sum of the final values of all items, whatever their situation,
        // so a cancelled item passed in counts too.
        int64_t total = 0;
        for (const auto& i : itens) {
            c.AdicionaItem(i);
            total += i.GetVlrFinalItem().int64;
        }
        c.SetVlrTotalAPagar(V(total));
        dados_->DefineRegistro(posicao, c);
        // The coupon is read by its position, so the position has to be listed as well as the
        // record defined. The list follows the order of the calls.
        _REG_QH_POSICAO_CUPOMPS p{};
        p.Posicao = posicao;
        dados_->posicoesCupom.push_back(p);
    }
    // Uses printer 1, the one from SetUp, and record number 1, so it describes a single map.
    void MapaLfpd(uint32_t cro, uint32_t crz) {
        CQHDadosMapaResumo m;
        m.SetPonteiroECF(1);
        m.SetCRO(cro);
        m.SetCRZ(crz);
        dados_->DefineRegistro(1u, m);
    }
    // A goods (model given) or service (model "") invoice of one item.
    void Nota(uint32_t numero, const std::string& modelo, uint32_t cliente, uint32_t produto,
              int64_t total, int64_t quantidade) {
        CQHDadosNotaFiscal n;
        n.SetPonteiroCliente(cliente);
        n.SetNumeroNotaFiscal(numero);
        n.SetCodigoModelo(modelo);
        n.SetSituacao('N');
        n.SetDataEmissao(20261210);
        // The model alone decides the kind: goods get 5.102 and no service situation, a service
        // gets 5.933 there and no CFOP. The search above separates the two by the same empty
        // model.
        n.SetClassificacaoCFOP(modelo.empty() ? "" : "5.102");
        n.SetSituacaoServico(modelo.empty() ? "5.933" : "");
        n.SetValorTotalBruto(V(total));
        CQHDadosNotaFiscalItem i;
        i.SetNumeroSequencia(1);
        i.SetPonteiroProdutoServico(produto);
        i.SetTipoProdutoServico(modelo.empty() ? 'S' : 'P');
        i.SetValorTotalLiquido(V(total));
        i.SetQuantidade(V(quantidade));
        // Written without the dot that the header's 5.102 has, and given to service items too.
        i.SetClassificacaoCFOP("5102");
        i.SetSituacaoTributaria("000");
        n.AdicionaItem(i);
        // The invoice number is also the record number, so invoices in one test need different
        // numbers.
        dados_->DefineRegistro(numero, n);
    }
    void Natureza(const std::string& classificacao) {
        CQHDadosNaturezaOperacao n;
        n.SetClassificacao(classificacao);
        n.SetCFOP("5102");
        n.SetCFPS("5.933");
        // The bar inside the description lets a test see that it does not split the field in the
        // file.
        n.SetDescricaoLegal("Venda | de servico");
        dados_->DefineRegistro(0u, n);
    }

    std::unique_ptr<L> lfpd_;
};
