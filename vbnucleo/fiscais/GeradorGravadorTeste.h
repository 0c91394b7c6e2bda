#pragma once
// Test back end of the data reports: the test back end (records from
// CDadosAcessoTeste) whose report-generator operations go to a recording
// generator instead: its configuration and chosen fields are scripted, every
// call is journalled, and any call can be made to fail.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/integracao/QHVQDadosAdicionaDetalheGerador.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracaoGerador.h"
#include "vbnucleo/integracao/QHVQDadosInicializaGerador.h"

struct GeradorGravador {
    // Configuration answered.
    int32_t tipoDemonstrarFiltros = 0;
    bool utilizaLinhaSubordinada = true;
    std::vector<uint16_t> campos;

    // Journal: "Inicializa", "Config", "Campo <i>", "Comando <n>",
    // "Texto <text>|<width>", "Detalhe <code>/<kind>/<width>".
    std::vector<std::string> diario;
    CQHVQDadosInicializaGerador inicializa;
    // Failures by journal entry ("Inicializa", "Comando 5"...): the status.
    std::map<std::string, long> falhas;

    // The journal without the chosen-field questions.
    std::vector<std::string> SemPerguntas() const;
    // The texts and descriptions of each line: main lines start with "L",
    // subordinate lines with "SL"; entries "<code-or-text>".
    struct Campo {
        std::string texto;
        uint16_t largura = 0;
        bool descrito = false;
        uint16_t codigo = 0;
        uint16_t tipo = 0;
        uint16_t larguraDescrita = 0;
    };
    struct Linha {
        bool subordinada = false;
        std::vector<Campo> campos;
    };
    std::vector<Linha> Linhas() const;
};

class CQHAcessoGeradorTeste : public CQHAcessoTeste {
public:
    CQHAcessoGeradorTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                          std::shared_ptr<GeradorGravador> gerador)
        : CQHAcessoTeste(dados), m_dados(std::move(dados)), m_gerador(std::move(gerador)) {}

    int InicializaGerador(CQHVQDadosInicializaGerador* dados, CQHDadosErro* erro) override;
    int GetConfiguracaoGerador(CQHVQDadosConfiguracaoGerador* configuracao,
                               CQHDadosErro* erro) override;
    int GetCampoEscolhidoGerador(uint16_t campo, uint16_t* valor, CQHDadosErro* erro) override;
    int ExecutaComandoGerador(uint32_t comando, CQHDadosErro* erro) override;
    int AdicionaStringGerador(const std::string& texto, int opcao, CQHDadosErro* erro) override;
    int AdicionaDetalheGerador(CQHVQDadosAdicionaDetalheGerador* detalhe,
                               CQHDadosErro* erro) override;
    // Each position's coupon from the stored coupons by number; a position
    // without a coupon fails the read.
    int LePonteirosCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                               T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                               CQHDadosErro* erro) override;

private:
    int Registra(const std::string& entrada, CQHDadosErro* erro);

    std::shared_ptr<CDadosAcessoTeste> m_dados;
    std::shared_ptr<GeradorGravador> m_gerador;
};

// Installs the maker of these back ends over one data set and one recording
// generator; the destructor restores the default maker.
class CInstalaGeradorTeste {
public:
    CInstalaGeradorTeste();
    ~CInstalaGeradorTeste();
    CInstalaGeradorTeste(const CInstalaGeradorTeste&) = delete;
    CInstalaGeradorTeste& operator=(const CInstalaGeradorTeste&) = delete;

    CDadosAcessoTeste& Dados() { return *m_dados; }
    GeradorGravador& Gerador() { return *m_gerador; }

private:
    std::shared_ptr<CDadosAcessoTeste> m_dados;
    std::shared_ptr<GeradorGravador> m_gerador;
};
