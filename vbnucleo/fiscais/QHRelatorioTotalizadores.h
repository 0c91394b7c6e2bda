#pragma once
// CQHRelatorioTotalizadores ("TOT"): the till totalisers of each ECF, branch
// and day of the period: one line per till movement and per payment form
// with its two totals, plus "Troco" with the change given, grouped by
// (ECF, branch, date) in the order of the report's map.

#include <cstdint>
#include <string>

#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"

class CQHRelatorioTotalizadores : public CQHRelatorioBase {
public:
    // The line record.
    struct REG_RELATORIO {
        CQHDadosFilial Filial;
        CQHDadosEmissorECF EmissorECF;
        uint32_t Data = 0;
        std::string Descricao;
        CURRENCY PrimeiroValor{};
        CURRENCY SegundoValor{};
    };
    // The grouping key; equal on the first four fields.
    struct KEY_FILIAL_ECF {
        uint32_t PonteiroECF = 0;
        uint32_t PonteiroFilial = 0;
        uint32_t PonteiroFormaPagto = 0;
        uint32_t Data = 0;
        uint32_t Reservado[2] = {0, 0};
        bool operator==(const KEY_FILIAL_ECF& o) const {
            return PonteiroECF == o.PonteiroECF && PonteiroFilial == o.PonteiroFilial &&
                   PonteiroFormaPagto == o.PonteiroFormaPagto && Data == o.Data;
        }
    };
    static uint32_t Hash(const KEY_FILIAL_ECF& chave);
    static constexpr uint32_t kBaldes = 17;

    std::string GetCodigoRelatorio() override { return "TOT"; }

protected:
    long BuscaDados() override;
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 200; }
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha) override;
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    void VerificaCamposEscolhidos();
    // Reads the ECF (when its fields are chosen) and its branch into the line.
    long LeEmissorFilial(uint32_t ecf, REG_RELATORIO* linha);

    REG_RELATORIO m_registroAtual;
    bool m_lerFilial = false;
    bool m_lerEmissorECF = false;
    bool m_lerMovimento = false;
};
