#pragma once
// The PAF configuration page (12167) of the branch settings without a
// window: the branch's state, PAF profile, way of working, DAV printer and
// the three-state requirement boxes, shown from and stored into the branch
// record, and the defaults of "Definição Padrão" for the typed state.

#include <array>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/cadastros/ValoresControles.h"

class LogicaConfiguracaoPAF {
public:
    static constexpr uint32_t IDD = 12167;
    static constexpr int IDC_UF = 13601, IDC_STAND_ALONE = 13602, IDC_ON_LINE = 13603,
                         IDC_DAV_ECF = 13607, IDC_DAV_NAO_FISCAL = 13608, IDC_PERFIL = 14025,
                         IDC_PADRAO = 14036;
    // Value of the profile control with no item selected.
    static constexpr int64_t kSemPerfil = -1;

    struct Perfil {
        const char* texto;
        uint8_t valor;
    };
    static const std::array<Perfil, 5>& Perfis();
    struct Caixa {
        int controle;
        const char* texto;
    };
    // The three-state boxes, in screen order.
    static const std::array<Caixa, 26>& Caixas();

    // The profile a state gets by default (case-sensitive).
    static uint8_t PerfilPadrao(const std::string& uf);

    void Mostra(const CQHDadosMestreFilial& filial, ValoresControles& valores) const;
    // With no profile selected the record keeps its own.
    void Guarda(const ValoresControles& valores, CQHDadosMestreFilial& filial) const;
    // "Definição Padrão": the controls only; the record changes on apply.
    void DefinicaoPadrao(ValoresControles& valores) const;
};
