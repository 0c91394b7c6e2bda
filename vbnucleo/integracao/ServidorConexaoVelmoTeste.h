#pragma once
// Fixture of the ERP master-data server's tests: a company base (version
// file and master record), the facade's reads served from memory (the master
// record with the product search priorities), the fixture writer for the
// ERP files and an initialised server object.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "test/support/AcessoTeste.h"
#include "test/support/EscritorCadastrosVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/servidor/ServidorMestreTeste.h"

namespace ev = escritor_velmo;

// The tests reach the object's internals through this.
struct AcessoServidorConexaoVelmo {
    static void UsaIndice(CServidorConexaoVelmo& s, bool usa) { s.m_usaIndice = usa; }
    // The lock of the kept product files, as a long call on another thread
    // holds it.
    static std::unique_lock<std::mutex> TravaProdutos(CServidorConexaoVelmo& s) {
        return std::unique_lock<std::mutex>(s.m_mutexProdutos);
    }
    static uint32_t HashParkMiller(uint32_t chave) {
        return CServidorConexaoVelmo::HashParkMiller(chave);
    }
    static long DadosToPsLotes(const T_Lista<CQHVQDadosLoteEstoque>& respostas,
                               uint32_t quantidade, _REG_QH_LOTE_ESTOQUEPS* lotes) {
        return CServidorConexaoVelmo::DadosToPsLotes(respostas, quantidade, lotes);
    }
};

class ServidorConexaoVelmoTeste : public ServidorMestreTeste {
protected:
    void SetUp() override {
        ServidorMestreTeste::SetUp();
        DefinePrioridades(1, 2, 3, 4);
        servidor_ = std::make_unique<CServidorConexaoVelmo>();
        ASSERT_EQ(servidor_->Inicializa(Inicializacao()), 0);
    }
    void TearDown() override {
        servidor_.reset();
        ServidorMestreTeste::TearDown();
    }

    // Priorities of code, reference, barcode and GTIN.
    void DefinePrioridades(uint8_t codigo, uint8_t referencia, uint8_t barras, uint8_t gtin) {
        CQHDadosMestre mestre;
        mestre.SetValorPesquisaProdutoCodigo(codigo);
        mestre.SetValorPesquisaProdutoReferencia(referencia);
        mestre.SetValorPesquisaProdutoCodigoBarras(barras);
        mestre.SetValorPesquisaProdutoCodigoGTIN(gtin);
        instala_.Dados().DefineRegistro<CQHDadosMestre>(0, mestre);
    }

    CServidorConexaoVelmo& S() { return *servidor_; }

    CInstalaAcessoTeste instala_;
    std::unique_ptr<CServidorConexaoVelmo> servidor_;
};

// An interface product freed at the end of its scope.
struct ProdutoLido {
    _REG_QH_PRODUTO_SERVICOPS ps{};
    ~ProdutoLido() { LiberaProdutoServico(&ps, false); }
    std::string Nome() const {
        return ps.NomeProdutoServico ? std::string(ps.NomeProdutoServico) : std::string();
    }
    std::string Codigo() const { return std::string(ps.CodigoProdutoServico, strnlen(ps.CodigoProdutoServico, 18)); }
};
