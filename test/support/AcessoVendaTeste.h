#pragma once
// The test back end as the till's data layer behaves for the coupon engine:
// the printer's control record follows each control-log write, and a coupon
// is stored once per printer and COO, as the coupon server stores it. Every
// facade made while a CInstalaAcessoVendaTeste lives gets one.

#include <memory>
#include <string>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"

class CQHAcessoVendaTeste : public CQHAcessoTeste {
public:
    explicit CQHAcessoVendaTeste(std::shared_ptr<CDadosAcessoTeste> dados)
        : CQHAcessoTeste(dados), m_dados(std::move(dados)) {}

    int GravaControleECF(const std::string& numeroSerie, CQHDadosControleEmissorECF* controle,
                         CQHDadosErro* erro) override {
        int r = CQHAcessoTeste::GravaControleECF(numeroSerie, controle, erro);
        if (r >= 0 && controle) m_dados->DefineRegistroCodigo(numeroSerie, *controle);
        return r;
    }
    int GravaCupomFiscal(CQHDadosCupom* cupom, CQHDadosErro* erro) override {
        for (const auto& c : m_dados->Gravados<CQHDadosCupom>()) {
            if (cupom && c.GetPonteiroEmissorECF() == cupom->GetPonteiroEmissorECF() &&
                c.GetNumeroCOO() == cupom->GetNumeroCOO() && c.GetNumeroCOO() != 0) {
                return 0;  // already held: nothing appended
            }
        }
        return CQHAcessoTeste::GravaCupomFiscal(cupom, erro);
    }

    // The printer's last stored coupon, else what the test defined.
    int LeUltimoCupomFiscal(uint32_t emissor, uint32_t data, CQHDadosCupom* cupom,
                            uint32_t detalhe, CQHDadosErro* erro) override {
        const auto& gravados = m_dados->Gravados<CQHDadosCupom>();
        for (auto i = gravados.rbegin(); cupom && i != gravados.rend(); ++i) {
            if (i->GetPonteiroEmissorECF() == emissor) {
                CQHAcessoTeste::LeUltimoCupomFiscal(emissor, data, cupom, detalhe, erro);
                *cupom = *i;
                return 0;
            }
        }
        return CQHAcessoTeste::LeUltimoCupomFiscal(emissor, data, cupom, detalhe, erro);
    }

private:
    std::shared_ptr<CDadosAcessoTeste> m_dados;
};

class CInstalaAcessoVendaTeste {
public:
    CInstalaAcessoVendaTeste() {
        auto dados = m_instala.PtrDados();
        CQHAcesso::DefineFabricaBackEnd([dados](bool local) -> std::unique_ptr<CQHAcessoBase> {
            dados->ultimoLocal = local;
            return std::make_unique<CQHAcessoVendaTeste>(dados);
        });
    }
    CInstalaAcessoVendaTeste(const CInstalaAcessoVendaTeste&) = delete;
    CInstalaAcessoVendaTeste& operator=(const CInstalaAcessoVendaTeste&) = delete;
    CDadosAcessoTeste& Dados() { return m_instala.Dados(); }

private:
    CInstalaAcessoTeste m_instala;
};
