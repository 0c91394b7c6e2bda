/*
 * Translates pre-sale records between the form callers use and the form stored on disk, with one
 * pair of overloads for each record type. PsToReg clears the disk record and then fills it, while
 * RegToPs assigns field by field and leaves the rest of the caller's record alone. The pairs
 * mirror each other except for the document header, where some fields travel only from disk to
 * caller. None of the copies reads or writes a file or reports an error, so checking values is up
 * to the code around them.
 */
#include "vbnucleo/servidor/ServidorPVDAV.h"

// The object and the copies between the interface records and the disk
// records of the pre-sale / DAV group.

#include <cstring>

#include "vbnucleo/arquivos/QHChaveComposta.h"

// Ties the clean-up to the object's lifetime. Inside a destructor the call resolves to this
// class's version of Finaliza, so an override in a derived class would not run from here.
CServidorPVDAV::~CServidorPVDAV() { Finaliza(); }

// Builds the key that identifies a document from its period and its position within that period,
// under this module's number.
uint64_t CServidorPVDAV::ChavePVDAV(uint32_t periodo, uint32_t posicao) {
    // The pair (0, 0) gives key 0 instead of a composed key, so an empty reference stays
    // recognisable as zero. Both must be zero: period 0 with position 5 still goes through the
    // composition.
    if (periodo == 0 && posicao == 0) return 0;
    return CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, kModuloPVDAV, periodo, posicao);
}

// Refuses every function number with E_FAIL. The output pointer is not written, so a caller must
// not read a result from it.
long CServidorPVDAV::FuncaoGenerica(uint32_t /*funcao*/, _REG_QH_FUNCAO_GENERICAPS /*entrada*/,
                                    _REG_QH_FUNCAO_GENERICAPS** /*saida*/) {
    return E_FAIL;
}

// Eight header fields that RegToPs returns are not taken from the caller: the sequential number,
// the grouping key, the CF and CNF pointers with their two issue dates, and the date and time of
// writing. They leave here as zero, so code that rewrites an existing document has to put them
// back after this call.
void CServidorPVDAV::PsToReg(const _REG_QH_PVDAVPS& ps, REG_QH_PVDAV* reg) {
    // Clearing first gives the fields not copied, and any reserved bytes, a known zero on disk
    // instead of whatever was in memory. It also wipes anything the caller had already placed in
    // reg, so other values must be set after the copy.
    std::memset(reg, 0, sizeof *reg);
    reg->VlrDescontoEspecial = ps.VlrDescontoEspecial;
    reg->DescontoEspecialDigitado = ps.DescontoEspecialDigitado;
    reg->VlrDescontoCondicaoPgto = ps.VlrDescontoCondicaoPgto;
    reg->VlrAcrescimosCondicaoPagto = ps.VlrAcrescimosCondicaoPagto;
    reg->VlrTotalDescontoItens = ps.VlrTotalDescontoItens;
    reg->VlrTotalItens = ps.VlrTotalItens;
    reg->QtdTotalItens = ps.QtdTotalItens;
    reg->VlrTotalAPagar = ps.VlrTotalAPagar;
    reg->PonteiroTabelaPrecoProduto = ps.PonteiroTabelaPrecoProduto;
    reg->PonteiroTabelaPrecoServico = ps.PonteiroTabelaPrecoServico;
    reg->PonteiroCliente = ps.PonteiroCliente;
    reg->PonteiroVendedor = ps.PonteiroVendedor;
    reg->PonteiroFilial = ps.PonteiroFilial;
    reg->PonteiroFormaPagto = ps.PonteiroFormaPagto;
    reg->PonteiroCondicaoPagto = ps.PonteiroCondicaoPagto;
    reg->PonteiroQuemGerou = ps.PonteiroQuemGerou;
    reg->MesAnoQuemGerou = ps.MesAnoQuemGerou;
    reg->NumeroCOOCF = ps.NumeroCOOCF;
    reg->NumeroCOOCNF = ps.NumeroCOOCNF;
    reg->ModuloQuemGerou = ps.ModuloQuemGerou;
    reg->TipoPVDAV = ps.TipoPVDAV;
    reg->TipoDescontoDigitado = ps.TipoDescontoDigitado;
    // Pending stands alone.
    reg->Situacao = (ps.Situacao & CQHDadosPVDAV::kSituacaoPendente) != 0
                        ? CQHDadosPVDAV::kSituacaoPendente
                        : ps.Situacao;
    reg->DescontoAutorizado = ps.DescontoAutorizado;
}

// The caller's record is not cleared, so fields with no counterpart on disk keep what they held. A
// caller that reuses a record for several documents has to reset those itself.
void CServidorPVDAV::RegToPs(const REG_QH_PVDAV& reg, _REG_QH_PVDAVPS* ps) {
    ps->VlrDescontoEspecial = reg.VlrDescontoEspecial;
    ps->DescontoEspecialDigitado = reg.DescontoEspecialDigitado;
    ps->VlrDescontoCondicaoPgto = reg.VlrDescontoCondicaoPgto;
    ps->VlrAcrescimosCondicaoPagto = reg.VlrAcrescimosCondicaoPagto;
    ps->VlrTotalDescontoItens = reg.VlrTotalDescontoItens;
    ps->VlrTotalItens = reg.VlrTotalItens;
    ps->QtdTotalItens = reg.QtdTotalItens;
    ps->VlrTotalAPagar = reg.VlrTotalAPagar;
    // First of the fields that PsToReg leaves out: callers can see it here, but changing it in
    // their record has no effect through the copy.
    ps->NumeroSequencial = reg.NumeroSequencial;
    ps->PonteiroTabelaPrecoProduto = reg.PonteiroTabelaPrecoProduto;
    ps->PonteiroTabelaPrecoServico = reg.PonteiroTabelaPrecoServico;
    ps->PonteiroCliente = reg.PonteiroCliente;
    ps->PonteiroVendedor = reg.PonteiroVendedor;
    ps->PonteiroFilial = reg.PonteiroFilial;
    ps->PonteiroFormaPagto = reg.PonteiroFormaPagto;
    ps->PonteiroCondicaoPagto = reg.PonteiroCondicaoPagto;
    ps->ChaveAgrupadorPVDAV = reg.ChaveAgrupadorPVDAV;
    ps->PonteiroCF = reg.PonteiroCF;
    ps->PonteiroCNF = reg.PonteiroCNF;
    ps->DataEmissaoCF = reg.DataEmissaoCF;
    ps->DataEmissaoCNF = reg.DataEmissaoCNF;
    ps->DataGravacao = reg.DataGravacao;
    ps->HoraGravacao = reg.HoraGravacao;
    ps->PonteiroQuemGerou = reg.PonteiroQuemGerou;
    ps->MesAnoQuemGerou = reg.MesAnoQuemGerou;
    ps->NumeroCOOCF = reg.NumeroCOOCF;
    ps->NumeroCOOCNF = reg.NumeroCOOCNF;
    ps->ModuloQuemGerou = reg.ModuloQuemGerou;
    ps->TipoPVDAV = reg.TipoPVDAV;
    ps->TipoDescontoDigitado = reg.TipoDescontoDigitado;
    // Passed on as stored, without the pending rule, which is applied on the way to disk.
    ps->Situacao = reg.Situacao;
    ps->DescontoAutorizado = reg.DescontoAutorizado;
}

// All the item's amounts, totals included, are taken as the caller worked them out. Nothing is
// recomputed, so a total that disagrees with quantity and unit price would be stored that way.
void CServidorPVDAV::PsToReg(const _REG_QH_PVDAV_ITEMPS& ps, REG_QH_PVDAV_ITEM* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->Quantidade = ps.Quantidade;
    reg->VlrUnitario = ps.VlrUnitario;
    reg->VlrDescontoUnitario = ps.VlrDescontoUnitario;
    reg->VlrUnitarioIPI = ps.VlrUnitarioIPI;
    reg->VlrTotalItem = ps.VlrTotalItem;
    reg->VlrTotalDesconto = ps.VlrTotalDesconto;
    reg->VlrTotalIPI = ps.VlrTotalIPI;
    reg->VlrFinalItem = ps.VlrFinalItem;
    // The discount as typed is kept beside the calculated one, and TipoDescontoDigitado has to
    // travel with it for the typed value to be interpreted again later.
    reg->DescontoUnitarioDigitado = ps.DescontoUnitarioDigitado;
    reg->Aliquota = ps.Aliquota;
    reg->PonteiroProdutoServicoChave = ps.PonteiroProdutoServicoChave;
    reg->PonteiroTabelaPreco = ps.PonteiroTabelaPreco;
    reg->DataInclusao = ps.DataInclusao;
    reg->SituacaoItem = ps.SituacaoItem;
    reg->TipoDescontoDigitado = ps.TipoDescontoDigitado;
    reg->TipoProdutoServico = ps.TipoProdutoServico;
    reg->SituacaoTributaria = ps.SituacaoTributaria;
}

// Returns the same fields that the opposite copy stores, so an item read and written back
// unchanged keeps its values. A field added to one direction has to be added to the other, or it
// is lost on that round trip.
void CServidorPVDAV::RegToPs(const REG_QH_PVDAV_ITEM& reg, _REG_QH_PVDAV_ITEMPS* ps) {
    ps->Quantidade = reg.Quantidade;
    ps->VlrUnitario = reg.VlrUnitario;
    ps->VlrDescontoUnitario = reg.VlrDescontoUnitario;
    ps->VlrUnitarioIPI = reg.VlrUnitarioIPI;
    ps->VlrTotalItem = reg.VlrTotalItem;
    ps->VlrTotalDesconto = reg.VlrTotalDesconto;
    ps->VlrTotalIPI = reg.VlrTotalIPI;
    ps->VlrFinalItem = reg.VlrFinalItem;
    ps->DescontoUnitarioDigitado = reg.DescontoUnitarioDigitado;
    ps->Aliquota = reg.Aliquota;
    ps->PonteiroProdutoServicoChave = reg.PonteiroProdutoServicoChave;
    ps->PonteiroTabelaPreco = reg.PonteiroTabelaPreco;
    ps->DataInclusao = reg.DataInclusao;
    ps->SituacaoItem = reg.SituacaoItem;
    ps->TipoDescontoDigitado = reg.TipoDescontoDigitado;
    ps->TipoProdutoServico = reg.TipoProdutoServico;
    ps->SituacaoTributaria = reg.SituacaoTributaria;
}

// A component of an item has no typed discount, price table, inclusion date or situation of its
// own. Instead it carries the shares of the kit's discount, which an item lacks.
void CServidorPVDAV::PsToReg(const _REG_QH_PVDAV_ITEM_COMPOSICAOPS& ps,
                             REG_QH_PVDAV_ITEM_COMPOSICAO* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->Quantidade = ps.Quantidade;
    reg->VlrUnitario = ps.VlrUnitario;
    reg->VlrDescontoUnitario = ps.VlrDescontoUnitario;
    // Two separate shares: the discount that comes from the kit itself and the unit discount given
    // on the kit. They are copied side by side and never added together here.
    reg->VlrRateadoDescontoEmRazaoDoKit = ps.VlrRateadoDescontoEmRazaoDoKit;
    reg->VlrRateadoDescontoUnitarioNoKit = ps.VlrRateadoDescontoUnitarioNoKit;
    reg->VlrUnitarioIPI = ps.VlrUnitarioIPI;
    reg->VlrTotalItem = ps.VlrTotalItem;
    reg->VlrTotalDesconto = ps.VlrTotalDesconto;
    reg->VlrTotalIPI = ps.VlrTotalIPI;
    reg->VlrFinalItem = ps.VlrFinalItem;
    reg->Aliquota = ps.Aliquota;
    reg->PonteiroProdutoServicoChave = ps.PonteiroProdutoServicoChave;
    reg->TipoProdutoServico = ps.TipoProdutoServico;
    reg->SituacaoTributaria = ps.SituacaoTributaria;
}

// Both kit shares are returned as stored, so a caller sees the same split that was written and
// need not divide the discount again.
void CServidorPVDAV::RegToPs(const REG_QH_PVDAV_ITEM_COMPOSICAO& reg,
                             _REG_QH_PVDAV_ITEM_COMPOSICAOPS* ps) {
    ps->Quantidade = reg.Quantidade;
    ps->VlrUnitario = reg.VlrUnitario;
    ps->VlrDescontoUnitario = reg.VlrDescontoUnitario;
    ps->VlrRateadoDescontoEmRazaoDoKit = reg.VlrRateadoDescontoEmRazaoDoKit;
    ps->VlrRateadoDescontoUnitarioNoKit = reg.VlrRateadoDescontoUnitarioNoKit;
    ps->VlrUnitarioIPI = reg.VlrUnitarioIPI;
    ps->VlrTotalItem = reg.VlrTotalItem;
    ps->VlrTotalDesconto = reg.VlrTotalDesconto;
    ps->VlrTotalIPI = reg.VlrTotalIPI;
    ps->VlrFinalItem = reg.VlrFinalItem;
    ps->Aliquota = reg.Aliquota;
    ps->PonteiroProdutoServicoChave = reg.PonteiroProdutoServicoChave;
    ps->TipoProdutoServico = reg.TipoProdutoServico;
    ps->SituacaoTributaria = reg.SituacaoTributaria;
}

// Holds where the goods come from and no quantity or price. The record has no field here that
// names its item, so that link has to come from the code that stores it.
void CServidorPVDAV::PsToReg(const _REG_QH_PVDAV_ITEM_LOTEPS& ps, REG_QH_PVDAV_ITEM_LOTE* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->PIUnitario = ps.PIUnitario;
    reg->PonteiroLocalArmazenagem = ps.PonteiroLocalArmazenagem;
    reg->PonteiroLoteES = ps.PonteiroLoteES;
    reg->PonteiroVolumeES = ps.PonteiroVolumeES;
    reg->PonteiroForLote = ps.PonteiroForLote;
    reg->PonteiroVelmoControleFCI = ps.PonteiroVelmoControleFCI;
    reg->ConteudoImportado = ps.ConteudoImportado;
    reg->TipoProducao = ps.TipoProducao;
}

// Pointers to storage place, lot and volume are returned as plain numbers; nothing here looks up
// the records they refer to.
void CServidorPVDAV::RegToPs(const REG_QH_PVDAV_ITEM_LOTE& reg, _REG_QH_PVDAV_ITEM_LOTEPS* ps) {
    ps->PIUnitario = reg.PIUnitario;
    ps->PonteiroLocalArmazenagem = reg.PonteiroLocalArmazenagem;
    ps->PonteiroLoteES = reg.PonteiroLoteES;
    ps->PonteiroVolumeES = reg.PonteiroVolumeES;
    ps->PonteiroForLote = reg.PonteiroForLote;
    ps->PonteiroVelmoControleFCI = reg.PonteiroVelmoControleFCI;
    ps->ConteudoImportado = reg.ConteudoImportado;
    ps->TipoProducao = reg.TipoProducao;
}

// Just the amount, the due date and the instalment number. The number is the caller's: it is
// neither assigned nor checked for gaps or duplicates here.
void CServidorPVDAV::PsToReg(const _REG_QH_PVDAV_PARCELAPS& ps, REG_QH_PVDAV_PARCELA* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->VlrParcela = ps.VlrParcela;
    reg->DataVencimento = ps.DataVencimento;
    reg->NroParcela = ps.NroParcela;
}

// Gives back the same three values, in whatever order the caller reads the instalments.
void CServidorPVDAV::RegToPs(const REG_QH_PVDAV_PARCELA& reg, _REG_QH_PVDAV_PARCELAPS* ps) {
    ps->VlrParcela = reg.VlrParcela;
    ps->DataVencimento = reg.DataVencimento;
    ps->NroParcela = reg.NroParcela;
}

// Carries the data of the serviced equipment. It is the one pair that also copies text fields.
void CServidorPVDAV::PsToReg(const _REG_QH_PVDAV_INFOOSPS& ps, REG_QH_PVDAV_INFOOS* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->ChaveCompostaSubstituido = ps.ChaveCompostaSubstituido;
    reg->PonteiroEquipamento = ps.PonteiroEquipamento;
    reg->PonteiroProdutoChave = ps.PonteiroProdutoChave;
    reg->PonteiroMarca = ps.PonteiroMarca;
    reg->PonteiroModelo = ps.PonteiroModelo;
    reg->Ano = ps.Ano;
    reg->TipoItemConserto = ps.TipoItemConserto;
    // The three texts are copied as raw bytes over the full length of the disk field, including
    // anything after a terminator, and no terminator is added. The source array must be at least
    // as long as the destination.
    std::memcpy(reg->NumeroSerie, ps.NumeroSerie, sizeof reg->NumeroSerie);
    std::memcpy(reg->Placa, ps.Placa, sizeof reg->Placa);
    std::memcpy(reg->Renavam, ps.Renavam, sizeof reg->Renavam);
}

void CServidorPVDAV::RegToPs(const REG_QH_PVDAV_INFOOS& reg, _REG_QH_PVDAV_INFOOSPS* ps) {
    ps->ChaveCompostaSubstituido = reg.ChaveCompostaSubstituido;
    ps->PonteiroEquipamento = reg.PonteiroEquipamento;
    ps->PonteiroProdutoChave = reg.PonteiroProdutoChave;
    ps->PonteiroMarca = reg.PonteiroMarca;
    ps->PonteiroModelo = reg.PonteiroModelo;
    ps->Ano = reg.Ano;
    ps->TipoItemConserto = reg.TipoItemConserto;
    // Here the length comes from the interface field instead. As each direction measures its own
    // destination, both arrays must have the same size, or one of the two copies would read past
    // the end of its source.
    std::memcpy(ps->NumeroSerie, reg.NumeroSerie, sizeof ps->NumeroSerie);
    std::memcpy(ps->Placa, reg.Placa, sizeof ps->Placa);
    std::memcpy(ps->Renavam, reg.Renavam, sizeof ps->Renavam);
}

// A log entry is a snapshot of the item's values together with who changed it, when, and the kind
// of change. It keeps the final value but none of the item's other totals.
void CServidorPVDAV::PsToReg(const _REG_QH_PVDAV_LOGPS& ps, REG_QH_PVDAV_LOG* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->Quantidade = ps.Quantidade;
    reg->VlrUnitario = ps.VlrUnitario;
    reg->VlrDescontoUnitario = ps.VlrDescontoUnitario;
    reg->VlrFinalItem = ps.VlrFinalItem;
    reg->Aliquota = ps.Aliquota;
    reg->PonteiroProdutoServicoChave = ps.PonteiroProdutoServicoChave;
    reg->PonteiroUsuario = ps.PonteiroUsuario;
    // Date and time are the caller's, not read from a clock here, so whoever builds the entry has
    // to fill them in before the copy.
    reg->DataAlteracao = ps.DataAlteracao;
    reg->HoraAlteracao = ps.HoraAlteracao;
    reg->SituacaoItem = ps.SituacaoItem;
    reg->TipoProdutoServico = ps.TipoProdutoServico;
    reg->SituacaoTributaria = ps.SituacaoTributaria;
    reg->TipoAlteracao = ps.TipoAlteracao;
}

// Returns the snapshot as it was recorded. The values describe the item at the time of the change
// and may differ from the item as it stands now.
void CServidorPVDAV::RegToPs(const REG_QH_PVDAV_LOG& reg, _REG_QH_PVDAV_LOGPS* ps) {
    ps->Quantidade = reg.Quantidade;
    ps->VlrUnitario = reg.VlrUnitario;
    ps->VlrDescontoUnitario = reg.VlrDescontoUnitario;
    ps->VlrFinalItem = reg.VlrFinalItem;
    ps->Aliquota = reg.Aliquota;
    ps->PonteiroProdutoServicoChave = reg.PonteiroProdutoServicoChave;
    ps->PonteiroUsuario = reg.PonteiroUsuario;
    ps->DataAlteracao = reg.DataAlteracao;
    ps->HoraAlteracao = reg.HoraAlteracao;
    ps->SituacaoItem = reg.SituacaoItem;
    ps->TipoProdutoServico = reg.TipoProdutoServico;
    ps->SituacaoTributaria = reg.SituacaoTributaria;
    ps->TipoAlteracao = reg.TipoAlteracao;
}
