#pragma once
// The export programs' logic without a window: the stored export layouts of
// their kind (coupons or products), who may see and keep them, and storing
// a layout with the fields arranged in the grid.

#include <cstdint>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/T_Lista.h"

class LogicaEnvio : public CQHBaseParaRotinas {
public:
    enum class Tipo { Cupons, Perifericos };

    explicit LogicaEnvio(Tipo tipo) : m_tipo(tipo) {}

    Tipo GetTipo() const { return m_tipo; }
    // The layout kind: 1 coupons, 0 products.
    uint8_t TipoExportacao() const { return m_tipo == Tipo::Cupons ? 1 : 0; }

    // The program opens for a user who may consult or keep its layouts.
    bool PodeConsultar(const CQHDadosUsuarioPermissao& p) const;
    bool PodeManter(const CQHDadosUsuarioPermissao& p) const;

    // Reads the layouts of the kind with their fields and categories; false
    // after the access's warning (the list is then empty).
    bool Carrega();
    T_Lista<CQHDadosExportacao>& Layouts() { return m_layouts; }

    // Stores layout `indice` with these fields in this order (the other
    // members unchanged) and keeps the stored copy; false after the rules'
    // or the access's warning.
    bool Grava(int indice, const T_Lista<CQHDadosExportacaoCampo>& campos);

private:
    // The access's warning; false.
    bool Aviso();
    bool TemAviso();

    Tipo m_tipo;
    T_Lista<CQHDadosExportacao> m_layouts;
};
