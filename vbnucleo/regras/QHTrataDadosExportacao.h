#pragma once
// CQHTrataDadosExportacao: export definitions (which product or coupon fields
// an export file carries, and in which layout) and the catalogue of exportable
// fields with their captions and kinds of value.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/regras/QHTrataDados.h"

// Exportable product fields, 0 to 35.
struct ECamposProduto {
    enum CamposProduto : uint32_t { QuantidadeCampos = 36 };
};
// Exportable coupon fields, 0 to 67.
struct ECamposCupom {
    enum CamposCupom : uint32_t { QuantidadeCampos = 68 };
};

class CQHTrataDadosExportacao : public CQHTrataDados {
public:
    // Kinds of value of a field.
    static constexpr uint8_t kTexto = 0;
    static constexpr uint8_t kNumero = 1;
    static constexpr uint8_t kData = 2;
    static constexpr uint8_t kHora = 3;

    ~CQHTrataDadosExportacao() override;

    // First failure wins: code, name, categories, fields, fixed widths.
    bool ValidarGravacao(CQHDadosExportacao* exportacao);
    // Chosen: the definition's fields in its order; available: every other
    // field of the enumeration, ascending, with all other members 0.
    void GetListasCampos(const CQHDadosExportacao* exportacao,
                         T_Lista<CQHDadosExportacaoCampo>* disponiveis,
                         T_Lista<CQHDadosExportacaoCampo>* escolhidos, unsigned char cupom);

    // Captions ("" out of range) and kinds (0 out of range).
    static std::string GetNomeCampo(ECamposProduto::CamposProduto campo);
    static std::string GetNomeCampo(ECamposCupom::CamposCupom campo);
    static unsigned char GetTipoCampo(ECamposProduto::CamposProduto campo);
    static unsigned char GetTipoCampo(ECamposCupom::CamposCupom campo);
};
