#pragma once
// Fixture of the coupon-server tests: company "001" with a current base in
// its data folder (the central base) and in the replicated folder (a till's
// local base), the in-memory test back end behind every data facade (branches
// 1 and 2), and coupons built as record objects and flattened for the server.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// A coupon in the server's interface form, with its arrays and texts freed
// on destruction.
class CupomPS {
public:
    explicit CupomPS(const CQHDadosCupom& cupom) { cupom.CopiarPara(&dados); }
    ~CupomPS() { CQHDadosCupom::LiberaCopia(dados); }
    CupomPS(const CupomPS&) = delete;
    CupomPS& operator=(const CupomPS&) = delete;
    _REG_QH_CUPOMPS dados{};
};

// A list of coupons that came back from the server, freed on destruction.
struct ListaCupons {
    ~ListaCupons() { LiberaListaCupomFiscal(&lista); }
    _REG_QH_LISTA_CUPOMPS lista{};
};
struct ListaPosicoes {
    ~ListaPosicoes() { LiberaLista(&lista); }
    _REG_QH_LISTA_POSICAO_CUPOMPS lista{};
};

class CupomTeste : public BaseTeste {
protected:
    static constexpr uint32_t kDia = 20261210;
    static constexpr uint32_t kECF = 3;
    static constexpr uint32_t kFilial = 1;
    static constexpr uint32_t kUsuario = 7;

    void SetUp() override {
        BaseTeste::SetUp();
        std::filesystem::create_directories(instalacao_ + "/Replicado");
        GravaVersao(Dados("QHVERSAO.DAT"));
        GravaVersao(Replicado("QHVERSAO.DAT"));
        acesso_ = std::make_unique<CInstalaAcessoTeste>();
        DefineFiliais({1, 2});
    }
    void TearDown() override {
        acesso_.reset();
        BaseTeste::TearDown();
    }

    static void GravaVersao(const std::string& caminho) {
        REG_QH_VERSAO v{};
        v.DataCriacao = 20120101;
        v.VersaoECF = kVersaoBaseDados;
        std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
        Grava(caminho, std::string(reinterpret_cast<const char*>(&v), sizeof v));
    }

    CDadosAcessoTeste& Acesso() { return acesso_->Dados(); }

    void DefineFiliais(std::initializer_list<uint32_t> filiais) {
        Acesso().RemoveRegistros<CQHDadosFilial>();
        for (uint32_t f : filiais) {
            CQHDadosFilial filial;
            filial.SetPonteiroFilial(f);
            Acesso().DefineRegistro(f, filial);
        }
    }

    // An initialised server on the central base, or on the till's local base.
    std::unique_ptr<CServidorCupomFiscal> Servidor(bool local = false) {
        auto servidor = std::make_unique<CServidorCupomFiscal>();
        servidor->SetBaseLocal(local);
        EXPECT_EQ(servidor->Inicializa(kEmpresa, kUsuario, 1), 0);
        return servidor;
    }

    // A coupon of the day: issued, point of sale, two products (the second
    // with a lot and a complement), one payment in cash.
    static CQHDadosCupom Cupom(uint32_t coo, uint32_t dia = kDia) {
        CQHDadosCupom cupom;
        cupom.SetNumeroCOO(coo);
        cupom.SetNumeroCCF(coo + 100);
        cupom.SetPonteiroEmissorECF(kECF);
        cupom.SetPonteiroFilial(kFilial);
        cupom.SetDataMovimentacao(dia);
        cupom.SetDataEmissao(dia);
        cupom.SetHoraEmissao(101500);
        cupom.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
        cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
        cupom.SetVlrTotalItens(Moeda(1500000));
        cupom.SetVlrTotalAPagar(Moeda(1500000));
        cupom.SetVlrTotalRecebido(Moeda(2000000));
        cupom.AdicionaItem(Item(1, 11, 'P', 20000));
        CQHDadosCupomItem segundo = Item(2, 12, 'P', 10000);
        CQHDadosCupomItemLote lote;
        lote.SetPIUnitario(Moeda(1234));
        lote.SetPonteiroLoteES(55);
        lote.SetTipoProducao(2);
        segundo.AdicionaLote(lote);
        segundo.SetComplemento("  cor azul  ");
        cupom.AdicionaItem(segundo);
        cupom.AdicionaPagamento(Pagamento(1, 1500000, 2000000));
        return cupom;
    }

    static CQHDadosCupomItem Item(uint32_t numero, uint32_t produto, char tipo,
                                  int64_t quantidade) {
        CQHDadosCupomItem item;
        item.SetNumeroItem(numero);
        item.SetPonteiroProdutoServicoChave(produto);
        item.SetTipoProdutoServico(static_cast<uint8_t>(tipo));
        item.SetQuantidade(Moeda(quantidade));
        item.SetVlrUnitario(Moeda(75000));
        item.SetCodigoAliquota("T1800");
        item.SetCodigoCFOP("5102");
        return item;
    }

    // One payment with one form: form, amount due and amount paid.
    static CQHDadosCupomPagamento Pagamento(uint32_t forma, int64_t devido, int64_t pago) {
        CQHDadosCupomPagamento pagamento;
        pagamento.SetVlrAPagar(Moeda(devido));
        pagamento.SetVlrTotalAPagar(Moeda(devido));
        CQHDadosCupomFormaPagamento f;
        f.SetPonteiroFormaPagamento(forma);
        f.SetVlrAPagar(Moeda(devido));
        f.SetVlrPago(Moeda(pago));
        f.SetTipoPagamento(1);
        pagamento.AdicionaFormaPagamento(f);
        return pagamento;
    }

    static CY Moeda(int64_t valor) {
        CY cy;
        cy.int64 = valor;
        return cy;
    }

    static _REG_QH_POSICAO_CUPOMPS Posicao(uint32_t dia, uint32_t posicao) {
        _REG_QH_POSICAO_CUPOMPS p{};
        p.DataPosicao = dia;
        p.Posicao = posicao;
        return p;
    }

    using BaseTeste::Grava;
    using BaseTeste::Le;

    // Stores a coupon as new and returns its position.
    _REG_QH_POSICAO_CUPOMPS Grava(CServidorCupomFiscal& servidor, const CQHDadosCupom& cupom,
                                  long esperado = 0) {
        CupomPS ps(cupom);
        _REG_QH_POSICAO_CUPOMPS resultado{};
        EXPECT_EQ(servidor.Grava({}, ps.dados, &resultado), esperado);
        return resultado;
    }

    // The record at a position of a day file of the coupon group.
    template <class R>
    R Le(const std::string& caminho, uint32_t posicao) {
        const std::string bytes = BaseTeste::Le(caminho);
        R registro{};
        EXPECT_GE(bytes.size(), (posicao + 1) * sizeof(R)) << caminho;
        if (bytes.size() >= (posicao + 1) * sizeof(R)) {
            std::memcpy(&registro, bytes.data() + posicao * sizeof(R), sizeof(R));
        }
        return registro;
    }
    // Data records of a day file.
    template <class R>
    uint64_t Quantidade(const std::string& caminho) {
        if (!Existe(caminho)) return 0;
        return std::filesystem::file_size(caminho) / sizeof(R) - 1;
    }
    std::string ArquivoDia(const std::string& prefixo, uint32_t dia, bool local = false) const {
        const std::string nome = prefixo + std::to_string(dia) + ".DAT";
        return local ? Replicado(nome) : Dados(nome);
    }
    REG_QH_CUPOM Cabecalho(uint32_t posicao, uint32_t dia = kDia, bool local = false) {
        return Le<REG_QH_CUPOM>(ArquivoDia("QHCXCF", dia, local), posicao);
    }

    std::unique_ptr<CInstalaAcessoTeste> acesso_;
};
