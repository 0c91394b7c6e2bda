// Conversions of the fiscal printer records of the ERP.

#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include "vbnucleo/integracao/ConversoesVelmo.h"

using namespace conversao_velmo;

// Fills local records from what the ERP sends about fiscal printers and their tax rates,
// equipment, brands and models, categories and configuration. Each conversion clears its target
// and then copies pointers, flags and texts, so whatever the caller adds must be added afterwards.
// The table steps of the update run rely on this: they convert a record, complete it with
// positions or values kept from the old file, and then write it. No state is shared between the
// conversions.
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

// Converts a single rate. The printer's own conversion leaves the rates out; AtualizaEmissorECF
// calls this one for each of them and stores the results in a separate file.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosEmissorECFAliquota* origem,
                                       REG_QH_EMISSOR_ECF_ALIQUOTA* destino) {
    Zera(destino);
    const REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01& o = origem->GetDados();
    destino->Aliquota = Moeda(o.Aliquota);
    CopiaTexto(destino->CodigoAliquota, o.CodigoAliquota);
    destino->TipoAliquota = o.TipoAliquota;
}

// The texts, deleted flags and local positions of equipment and of brands and
// models are their writers'.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_EQUIPAMENTO_V01& o,
                                       REG_QH_EQUIPAMENTO* destino) {
    Zera(destino);
    destino->PonteiroVelmoEquipamento = o.PonteiroEquipamento;
    destino->PonteiroVelmoMarca = o.PonteiroMarca;
    destino->PonteiroVelmoModelo = o.PonteiroModelo;
    CopiaTexto(destino->Codigo, o.Codigo);
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_MARCA_MODELO_V02& o,
                                       REG_QH_MARCA_MODELO* destino) {
    Zera(destino);
    destino->PonteiroVelmoMarcaModelo = o.PonteiroMarcaModelo;
    // The type has to be copied, because AtualizaMarcaModelo reads it back from the stored record
    // as part of the key.
    destino->Tipo = o.Tipo;
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_CATEGORIA_V02& o, REG_QH_CATEGORIA* destino) {
    Zera(destino);
    destino->PonteiroVelmoCategoria = o.PonteiroVelmoCategoria;
    CopiaTexto(destino->Codigo, o.Codigo);
    CopiaTexto(destino->Descricao, o.Descricao);
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_CONFIGURACOES_V05& o,
                                       REG_QH_CONFIGURACOES* destino) {
    Zera(destino);
    // Passes a limit of 50 to CopiaTexto, unlike the other texts here, which are copied without an
    // explicit limit.
    CopiaTexto(destino->FonteVlrAproxTributos, o.FonteVlrAproxTributos, 50);
    destino->BloquearFaturamentoCreditoDisponivel = o.BloquearFaturamentoCreditoDisponivel;
    destino->BloquearFaturamentoValorEmAtraso = o.BloquearFaturamentoValorEmAtraso;
    destino->BloquearFaturamentoDiasEmAtraso = o.BloquearFaturamentoDiasEmAtraso;
}
