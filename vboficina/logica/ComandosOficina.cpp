/*
 * Applies the service-order program's table to the shared rights and command rules, then withdraws
 * a few commands that those rules may still have allowed.
 */
#include "vboficina/logica/ComandosOficina.h"

#include "davcomum/logica/ProgramaPVDAV.h"

PermissoesPVDAV PermissoesDAVOS(const CQHDadosUsuarioPermissao& p) {
    return PermissoesPVDAV::De(kProgramaOficina, p);
}

HabilitacaoComando HabilitaComandoDAVOS(int comando, const EstadoComandosDAVOS& e) {
    const auto& c = kProgramaOficina.comandos;
    HabilitacaoComando h = HabilitaComandoPVDAV(kProgramaOficina, comando, e.comum);
    // A nonzero quemGerou takes away alter and copy, whatever the shared rules answered.
    const bool proprio = e.quemGerou == 0;
    if (comando == kComandoAlterarConsultar && !proprio) return {false, false};
    if (comando == c.copiar && !proprio) return {false, false};
    if (comando == c.imprimirPDF && (e.comum.situacao & kSituacaoSubstituido) != 0)
        return {false, false};
    return h;
}
