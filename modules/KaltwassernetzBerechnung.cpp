#include "modules/KaltwassernetzBerechnung.h"

#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"

TKaltwassernetzBerechnung::TKaltwassernetzBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                     const QString& xmlString) {
    addObj(toolsObject);
    inputTemperaturen =
        TKaltwassernetzTemperaturen::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputErzeuger = TKaltwassernetzErzeuger::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputSystem = TKaltwassernetzSystem::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputAnforderungen =
        TAusdehnungAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputQuiran4Ergebnis = TAusdehnungAuslegung::loadQuiran4ErgebnisXML(xmlString);
    auslegungList = TAusdehnungAuslegung::loadXml(toolsObject, xmlString, true, KALTWASSERNETZ);
}

TKaltwassernetzBerechnung::~TKaltwassernetzBerechnung() {
    inputTemperaturen.reset();
    inputDruecke.reset();
    inputErzeuger.reset();
    inputSystem.reset();
    inputAnforderungen.reset();
    auslegungList.clear();
}

QString TKaltwassernetzBerechnung::createXML() {
    QString xml = inputTemperaturen->createXML();
    xml += inputDruecke->createXML();
    xml += inputErzeuger->createXML();
    xml += inputSystem->createXML();
    xml += inputAnforderungen->createXML();
    xml += TAusdehnungAuslegung::createQuiran4ErgebnisXML(inputQuiran4Ergebnis);
    if (!auslegungList.empty())
        xml += TAusdehnungAuslegung::createXmlFromList(auslegungList);
    return TVizuruz::xmlTag(XmlBereich::kaltwassernetz, xml, false);
}

TAusdehnungAuslegung* TKaltwassernetzBerechnung::getAuslegung(int nr) const {
    const qsizetype i = qsizetype(nr) + 1;
    if (i < 0 || i >= qsizetype(auslegungList.size()))
        return nullptr;
    return auslegungList.at(size_t(i)).get();
}

void TKaltwassernetzBerechnung::setNeueAnforderungen(
    std::unique_ptr<TAusdehnungAnforderungen> anforderungen) {
    if (anforderungen)
        inputAnforderungen = std::move(anforderungen);
}

TKaltwassernetzBerechnung* kaltwassernetzDesProjekts(const TQuiranTools* tools) {
    return tools ? dynamic_cast<TKaltwassernetzBerechnung*>(tools->getProgrammteil(KALTWASSERNETZ)) : nullptr;
}
