// Conversions of the fiscal printer records of the ERP.

#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include "vbnucleo/integracao/ConversoesVelmo.h"

using namespace conversao_velmo;

void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosEmissorECF* origem,
                                       REG_QH_EMISSOR_ECF* destino) {
    Zera(destino);
    const REG_VQQH_EMISSOR_ECF_V03& o = origem->GetDados();
    destino->PonteiroVelmoECF = o.PonteiroECF;
    destino->PonteiroVelmoFilial = o.PonteiroFilial;
    destino->PonteiroVelmoCFOPComercialForaEstado = o.PonteiroCFOPComercialForaEstado;
    destino->PonteiroVelmoCFOPComercialNoEstado = o.PonteiroCFOPComercialNoEstado;
    destino->CNIEE = o.CNIEE;
    destino->NroCaixa = o.NroCaixa;
    CopiaTexto(destino->Codigo, o.Codigo);
    CopiaTexto(destino->Marca, o.Marca);
    CopiaTexto(destino->Modelo, o.Modelo);
    CopiaTexto(destino->NumeroSerial, o.NumeroSerial);
    destino->ImpressoraTermica = o.ImpressoraTermica;
    destino->BuscaInfTrocaOperador = o.BuscaInfTrocaOperador;
    destino->AbreGaveta = o.AbreGaveta;
    destino->AtuMovReplicado = o.AtuMovReplicado;
    destino->FlagsTEF = o.FlagsTEF;
}

void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosEmissorECFAliquota* origem,
                                       REG_QH_EMISSOR_ECF_ALIQUOTA* destino) {
    Zera(destino);
    const REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01& o = origem->GetDados();
    destino->Aliquota = Moeda(o.Aliquota);
    CopiaTexto(destino->CodigoAliquota, o.CodigoAliquota);
    destino->TipoAliquota = o.TipoAliquota;
}
