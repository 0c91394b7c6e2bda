/*
 * Moves the object of a service order between the working record and an in-memory panel.
 * MostraInfoOS picks the panel from the record's kind and fills it, the caller edits it through
 * Painel(), and ColetaInfoOS writes it back. Both use element 0 and add it when the record has
 * none. m_tipo decides which fields are copied and which control a refused field maps to.
 */
#include "vboficina/logica/ObjetoOS.h"

namespace {

// The kinds are exact values, not a set of bits: 3 (1 | 2) is refused.
bool TipoValido(uint8_t tipo) {
    return tipo == kObjetoProduto || tipo == kObjetoEquipamento || tipo == kObjetoAutomovel;
}

}  // namespace

void LogicaObjetoOS::TrocaPainel(uint8_t tipo) {
    // A fresh PainelOS drops the values of the earlier kind, so they can't be collected under the
    // new one.
    m_painel = PainelOS();
    m_tipo = TipoValido(tipo) ? tipo : 0;
}

void LogicaObjetoOS::MostraInfoOS(CQHDadosPVDAV* trabalho) {
    if (trabalho->GetQuantidadeInfoOS() == 0) trabalho->AdicionaInfoOS(CQHDadosPVDAVInfoOS());
    const CQHDadosPVDAVInfoOS& os = trabalho->GetRefInfoOS(0);
    // Empties the panel first, so fields that the kind doesn't use stay at their defaults.
    TrocaPainel(os.GetTipoItemConserto());
    PainelOS& p = m_painel;
    switch (m_tipo) {
        case kObjetoProduto:
            p.produto = os.GetPonteiroProdutoChave();
            p.numeroSerie = os.GetNumeroSerie();
            break;
        case kObjetoEquipamento:
            p.equipamento = os.GetPonteiroEquipamento();
            p.numeroSerie = os.GetNumeroSerie();
            break;
        case kObjetoAutomovel:
            p.ano = os.GetAno();
            p.placa = os.GetPlaca();
            p.renavam = os.GetRenavam();
            break;
        default:
            // With no kind, make and model aren't shown even if the record holds them.
            return;
    }
    p.marca = os.GetPonteiroMarca();
    p.modelo = os.GetPonteiroModelo();
}

void LogicaObjetoOS::ColetaInfoOS(CQHDadosPVDAV* trabalho) const {
    if (trabalho->GetQuantidadeInfoOS() == 0) trabalho->AdicionaInfoOS(CQHDadosPVDAVInfoOS());
    // Comes after the element is added: a record without one still gains an empty element when no
    // panel is shown.
    if (m_tipo == 0) return;
    CQHDadosPVDAVInfoOS& os = trabalho->GetRefInfoOS(0);
    const PainelOS& p = m_painel;
    switch (m_tipo) {
        case kObjetoProduto:
            os.SetPonteiroProdutoChave(p.produto);
            os.SetNumeroSerie(p.numeroSerie);
            break;
        case kObjetoEquipamento:
            os.SetPonteiroEquipamento(p.equipamento);
            os.SetNumeroSerie(p.numeroSerie);
            break;
        // Only the automobile is left here, as TrocaPainel admits no other kinds and 0 has
        // returned above.
        default:
            os.SetAno(p.ano);
            os.SetPlaca(p.placa);
            os.SetRenavam(p.renavam);
            break;
    }
    os.SetPonteiroMarca(p.marca);
    os.SetPonteiroModelo(p.modelo);
    // Fields of the other kinds aren't cleared: a record changed from automobile to equipment
    // keeps its old plate.
    os.SetTipoItemConserto(m_tipo);
}

void LogicaObjetoOS::EscolheEquipamento(uint32_t equipamento, const LeMarcaModeloEquipamento& le) {
    m_painel.equipamento = equipamento;
    uint32_t marca = 0;
    uint32_t modelo = 0;
    // Both are zeroed again on failure, because the reader may have written one of them before
    // returning false.
    if (equipamento == 0 || !le(equipamento, &marca, &modelo)) marca = modelo = 0;
    m_painel.marca = marca;
    m_painel.modelo = modelo;
}

int LogicaObjetoOS::ControleDoCampo(uint16_t campo) const {
    switch (campo) {
        case 2:
            return 1047;  // branch
        case 3:
            return 1042;  // salesperson
        case 4:
            return 1041;  // client
        case 19:
            return 1046;  // "Tipo:"
        case 25:
            if (m_tipo == kObjetoProduto) return 1099;
            if (m_tipo == kObjetoEquipamento) return 1093;
            return 0;
        default:
            break;
    }
    // Fields 20 to 24 exist in the automobile panel alone; for other kinds they give 0, as an
    // unknown field does.
    if (m_tipo != kObjetoAutomovel) return 0;
    switch (campo) {
        case 20:
            return 1107;  // renavam
        case 21:
            return 1105;  // plate
        case 22:
            return 1104;  // year
        case 23:
            return 1106;  // make
        case 24:
            return 1108;  // model
        default:
            return 0;
    }
}
