#include "vboficina/logica/ComandosOficina.h"

#include "davcomum/logica/ProgramaPVDAV.h"

PermissoesPVDAV PermissoesDAVOS(const CQHDadosUsuarioPermissao& p) {
    PermissoesPVDAV r;
    r.consultar = p.GetPermissao_ConsultarDAVOS() != 0;
    r.manter = p.GetPermissao_ManterDAVOS() != 0;
    r.recusar = p.GetPermissao_RecusarDAVOS() != 0;
    r.descontoItem = p.GetPermissao_ConcederDescontoItemDAVOS() != 0;
    r.pdf = p.GetPermissao_ImpressaoPDFDAVOS() != 0;
    return r;
}

HabilitacaoComando HabilitaComandoDAVOS(int comando, const EstadoComandosDAVOS& e) {
    const auto& c = kProgramaOficina.comandos;
    HabilitacaoComando h = HabilitaComandoPVDAV(kProgramaOficina, comando, e.comum);
    const bool proprio = e.quemGerou == 0;
    if (comando == kComandoAlterarConsultar && !proprio) return {false, false};
    if (comando == c.copiar && !proprio) return {false, false};
    if (comando == c.imprimirPDF && (e.comum.situacao & kSituacaoSubstituido) != 0)
        return {false, false};
    return h;
}
